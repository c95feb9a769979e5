#include "reader/MarcaLectura.h"

#include <QtEndian>

#include <limits>

namespace MarcaLectura {
namespace {
constexpr qint16 Tag16 = 2;
constexpr qint16 Tag32 = 3;

void poner(QByteArray &b, int registro, qint16 tag, qint32 valor)
{
    char *p = b.data() + registro * LargoRegistro;
    qToLittleEndian<qint16>(tag, p);
    if (tag == Tag16)
        qToLittleEndian<qint16>(qint16(valor), p + 2);
    else
        qToLittleEndian<qint32>(valor, p + 2);
}

std::optional<qint32> valor(const QByteArray &b, int registro)
{
    const int desde = registro * LargoRegistro;
    if (b.size() < desde + 2)
        return std::nullopt;
    const char *p = b.constData() + desde;
    const qint16 tag = qFromLittleEndian<qint16>(p);
    const int ancho = tag == Tag16 ? 2 : tag == Tag32 ? 4 : 0;
    if (ancho == 0 || b.size() < desde + 2 + ancho)
        return std::nullopt;
    return ancho == 2 ? qint32(qFromLittleEndian<qint16>(p + 2)) : qFromLittleEndian<qint32>(p + 2);
}

bool cabe16(qint32 v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}
}

QByteArray Registros(const Marca &m)
{
    QByteArray b(NumRegistros * LargoRegistro, '\0');
    poner(b, 0, Tag16, m.obra);
    poner(b, 1, Tag16, m.unidad);
    poner(b, 2, Tag16, m.inicio);
    poner(b, 3, Tag32, m.largo);
    return b;
}

std::optional<Marca> Leer(const QByteArray &datos)
{
    const auto obra = valor(datos, 0), unidad = valor(datos, 1), inicio = valor(datos, 2),
               largo = valor(datos, 3);
    if (!obra || !unidad || !inicio || !largo || !cabe16(*obra) || !cabe16(*unidad) || !cabe16(*inicio))
        return std::nullopt;
    return Marca{qint16(*obra), qint16(*unidad), qint16(*inicio), *largo};
}
}
