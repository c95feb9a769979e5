#include "shell/Arranque.h"
#include "shell/ArchivoDatos.h"
#include "shell/Carpetas.h"
#include "shell/ModVar.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Arranque {

void LlenarRomanos(ModVar &mv)
{
    static const char *const numerales[] = {"I", "II", "III", "IV", "V",
                                            "VI", "VII", "VIII", "IX", "X"};
    for (int k = 1; k <= 10; ++k)
        mv.Romanos(k) = QString::fromLatin1(numerales[k - 1]);
}

QString CalcularRutaApp(const QString &carpeta)
{
    const QString ruta = QDir::fromNativeSeparators(carpeta);
    return ruta.endsWith(QLatin1Char('/')) ? ruta : ruta + QLatin1Char('/');
}

void FijarCarpetaPrograma(ModVar &mv, const QString &carpeta)
{
    QDir::setCurrent(carpeta);
    mv.RutaApp = CalcularRutaApp(carpeta);
    Carpetas::ElegirDatos(mv, Carpetas::Escribible(mv.RutaApp) && !Carpetas::Instalado(mv.RutaApp));
}

bool AsegurarFavoritas(ModVar &mv)
{
    // A list beside the program is the one to read while the user's folder has none.
    const QString leida = Carpetas::DatosParaLeer(mv, ArchivoFavoritas);
    // A link, a folder or anything else in the file's place is left alone: nothing is created
    // through it, here or elsewhere.
    if (!ArchivoDatos::Impedimento(leida).isEmpty())
        return false;
    if (QFileInfo(leida).isFile())
        return true;
    const QString ruta = Carpetas::DatosParaEscribir(mv, ArchivoFavoritas);
    mv.BufFav = QStringLiteral("95");
    QByteArray registros;
    for (mv.IndiceFav = 1; mv.IndiceFav <= 10; ++mv.IndiceFav)
        registros += mv.BufFav.texto().toLatin1();
    // Written whole, so an interrupted start never leaves a torn list.
    return ArchivoDatos::Escribir(ruta, registros);
}

void QuitarTemporales(const ModVar &mv)
{
    const QStringList nombres = {ArchivoFavoritas, QStringLiteral("MarLec.dat"), QStringLiteral("MarLec1.dat")};
    ArchivoDatos::QuitarTemporales(mv.RutaDatos.isEmpty() ? mv.RutaApp : mv.RutaDatos, nombres);
}

}
