#include "poems/ListaFavoritas.h"
#include "poems/Rimas.h"
#include "shell/ArchivoDatos.h"
#include "shell/Arranque.h"
#include "shell/ModVar.h"

#include <algorithm>

namespace ListaFavoritas {
namespace {
constexpr int Registros10 = 10;
constexpr int LargoRegistro = 2;

// The poem a record names, or the empty slot for anything that is not a poem number.
qint16 valorDe(const QString &registro)
{
    QString t = registro;
    t.remove(QLatin1Char(' '));  // the padding blank
    bool ok = false;
    const int n = t.toInt(&ok);
    const bool digitos = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return (ok && digitos && n >= Rimas::Primera && n <= Rimas::Ultima) ? qint16(n) : RimaVacia;
}
}

int Cargar(ModVar &mv)
{
    const QByteArray datos = ArchivoDatos::Leer(Ruta(mv)).value_or(QByteArray()).left(Registros10 * LargoRegistro);

    int n = 0;
    for (mv.IndiceFav = 1; mv.IndiceFav <= Registros10; ++mv.IndiceFav) {
        const int desde = (mv.IndiceFav - 1) * LargoRegistro;
        mv.BufFav = QString::fromLatin1(datos.mid(desde, LargoRegistro));
        const qint16 rima = valorDe(mv.BufFav);
        // A poem already kept, or a damaged record, leaves no gap: the next poem takes the slot.
        bool repetida = false;
        for (int j = 1; j <= n; ++j)
            repetida = repetida || mv.Favoritas(j) == rima;
        if (rima != RimaVacia && !repetida)
            mv.Favoritas(++n) = rima;
    }
    for (int j = n + 1; j <= Registros10; ++j)
        mv.Favoritas(j) = RimaVacia;
    return n;
}

QByteArray Registros(ModVar &mv)
{
    QByteArray registros;
    for (mv.IndiceFav = 1; mv.IndiceFav <= Registros10; ++mv.IndiceFav) {
        mv.BufFav = QString::number(mv.Favoritas(mv.IndiceFav));
        registros += mv.BufFav.texto().toLatin1();
    }
    return registros;
}

bool Guardar(ModVar &mv, QString *error)
{
    return ArchivoDatos::Escribir(Ruta(mv), Registros(mv), error);
}

QString Ruta(const ModVar &mv)
{
    return mv.RutaApp + Arranque::ArchivoFavoritas;
}
}
