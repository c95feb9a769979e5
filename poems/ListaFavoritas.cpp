#include "poems/ListaFavoritas.h"
#include "poems/Rimas.h"
#include "shell/ArchivoDatos.h"
#include "shell/Arranque.h"
#include "shell/Carpetas.h"
#include "shell/ModVar.h"

#include <QStringList>
#include <algorithm>

namespace ListaFavoritas {
namespace {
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

// The poems the records name, each once, in order: what Cargar makes of the bytes.
QList<qint16> poemas(const QByteArray &datos)
{
    QList<qint16> lista;
    for (int i = 0; i < NumRegistros; ++i) {
        const qint16 rima = valorDe(QString::fromLatin1(datos.mid(i * LargoRegistro, LargoRegistro)));
        if (rima != RimaVacia && !lista.contains(rima))
            lista << rima;
    }
    return lista;
}

QList<qint16> enMemoria(const ModVar &mv)
{
    QList<qint16> lista;
    for (int i = 1; i <= NumRegistros; ++i)
        if (mv.Favoritas(i) != RimaVacia)
            lista << mv.Favoritas(i);
    return lista;
}

void ponerEnMemoria(ModVar &mv, const QList<qint16> &lista)
{
    for (int i = 1; i <= NumRegistros; ++i)
        mv.Favoritas(i) = i <= lista.size() ? lista[i - 1] : RimaVacia;
}

QString nombres(const QList<qint16> &rimas)
{
    QStringList n;
    for (qint16 r : rimas)
        n << Rimas::Titulo(r);
    return n.join(QStringLiteral(", "));
}
}

int Cargar(ModVar &mv, QString *motivo)
{
    QString por;
    const std::optional<QByteArray> leido =
        ArchivoDatos::Leer(Carpetas::DatosParaLeer(mv, Arranque::ArchivoFavoritas), NumRegistros * LargoRegistro, &por);
    if (motivo)
        *motivo = por;
    // A longer file is damaged: its first ten records are taken as any damaged file's are.
    const QByteArray datos = leido.value_or(QByteArray()).left(NumRegistros * LargoRegistro);

    int n = 0;
    for (mv.IndiceFav = 1; mv.IndiceFav <= NumRegistros; ++mv.IndiceFav) {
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
    for (int j = n + 1; j <= NumRegistros; ++j)
        mv.Favoritas(j) = RimaVacia;
    // What this run has seen of the file; a file that could not be read was not seen.
    const bool ilegible = !leido && !por.isEmpty();
    const qint16 cursor = mv.IndiceFav;
    mv.FavoritasDelArchivo = ilegible ? QByteArray() : Registros(mv);
    mv.IndiceFav = cursor;
    return n;
}

QByteArray Registros(ModVar &mv)
{
    QByteArray registros;
    for (mv.IndiceFav = 1; mv.IndiceFav <= NumRegistros; ++mv.IndiceFav) {
        mv.BufFav = QString::number(mv.Favoritas(mv.IndiceFav));
        registros += mv.BufFav.texto().toLatin1();
    }
    return registros;
}

QList<qint16> Unir(const QList<qint16> &base, const QList<qint16> &suya, const QList<qint16> &nuestra,
                   QList<qint16> *sinSitio)
{
    QList<qint16> lista;
    for (qint16 r : nuestra)
        if (!base.contains(r) || suya.contains(r))
            lista << r;
    QList<qint16> fuera;
    for (qint16 r : suya) {
        if (base.contains(r) || lista.contains(r))
            continue;
        if (lista.size() < NumRegistros)
            lista << r;
        else
            fuera << r;
    }
    if (sinSitio)
        *sinSitio = fuera;
    return lista;
}

bool Guardar(ModVar &mv, QString *error, QString *union_)
{
    if (union_)
        union_->clear();
    QString motivo;
    const std::optional<QByteArray> actual = ArchivoDatos::Leer(
        Carpetas::DatosParaLeer(mv, Arranque::ArchivoFavoritas), NumRegistros * LargoRegistro, &motivo);
    if (actual) {
        const QList<qint16> suya = poemas(*actual);
        if (!mv.FavoritasDelArchivo.isEmpty()) {
            const QList<qint16> base = poemas(mv.FavoritasDelArchivo);
            if (suya != base) {
                QList<qint16> fuera;
                const QList<qint16> nuestra = enMemoria(mv);
                const QList<qint16> unida = Unir(base, suya, nuestra, &fuera);
                ponerEnMemoria(mv, unida);
                if (union_ && unida != nuestra) {
                    *union_ = QStringLiteral("Otra copia del programa cambió la lista de favoritas mientras "
                                             "tanto; se guardan los cambios de las dos.");
                    if (!fuera.isEmpty())
                        *union_ += QStringLiteral(" No caben en las diez: %1.").arg(nombres(fuera));
                }
            }
        }
        // The file holds this list already (a close with nothing changed): nothing to write.
        if (*actual == Registros(mv)) {
            mv.FavoritasDelArchivo = Registros(mv);
            return true;
        }
    }
    const QByteArray registros = Registros(mv);
    if (!ArchivoDatos::Escribir(Carpetas::DatosParaEscribir(mv, Arranque::ArchivoFavoritas), registros, error))
        return false;
    mv.FavoritasDelArchivo = registros;
    return true;
}

QString Ruta(const ModVar &mv)
{
    return Carpetas::Datos(mv, Arranque::ArchivoFavoritas);
}
}
