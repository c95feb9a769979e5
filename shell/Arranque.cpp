#include "shell/Arranque.h"
#include "shell/ArchivoDatos.h"
#include "shell/Carpetas.h"
#include "shell/ModVar.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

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
    const QString ruta = Carpetas::Datos(mv, ArchivoFavoritas);
    // A link, a folder or anything else in the file's place is left alone: nothing is created
    // through it, here or elsewhere.
    if (!ArchivoDatos::Impedimento(ruta).isEmpty())
        return false;
    if (QFileInfo(ruta).isFile())
        return true;
    mv.BufFav = QStringLiteral("95");
    QByteArray registros;
    for (mv.IndiceFav = 1; mv.IndiceFav <= 10; ++mv.IndiceFav)
        registros += mv.BufFav.texto().toLatin1();
    // Written whole, so an interrupted start never leaves a torn list.
    return ArchivoDatos::Escribir(ruta, registros);
}

}
