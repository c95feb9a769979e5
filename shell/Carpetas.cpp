#include "shell/Carpetas.h"
#include "shell/ModVar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// The installed data folder as seen from the installed program's folder.
#ifndef ORTAVEL_DATOS_INSTALADOS
#define ORTAVEL_DATOS_INSTALADOS "../share/ortavel"
#endif
// The installed program's folder name.
#ifndef ORTAVEL_CARPETA_INSTALADA
#define ORTAVEL_CARPETA_INSTALADA "bin"
#endif

namespace Carpetas {

bool Escribible(const QString &carpeta)
{
#ifdef Q_OS_UNIX
    // access() asks the kernel, which knows read-only mounts, ACLs and root's rights.
    return ::access(QFile::encodeName(carpeta).constData(), W_OK | X_OK) == 0;
#else
    return QFileInfo(carpeta).isWritable();
#endif
}

bool Instalado(const QString &rutaApp)
{
    return QDir(rutaApp).dirName() == QStringLiteral(ORTAVEL_CARPETA_INSTALADA) &&
           QFileInfo(rutaApp + QStringLiteral(ORTAVEL_DATOS_INSTALADOS)).isDir();
}

QString DelUsuario(Usuario cual)
{
    const char *xdg = cual == Usuario::Datos ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME";
    // Without HOME, Qt's answer would be a folder at the root.
    if (!QDir::isAbsolutePath(qEnvironmentVariable(xdg)) && !QDir::isAbsolutePath(qEnvironmentVariable("HOME")))
        return QString();
    const QString carpeta = QStandardPaths::writableLocation(
        cual == Usuario::Datos ? QStandardPaths::GenericDataLocation : QStandardPaths::GenericConfigLocation);
    return carpeta.isEmpty() ? QString() : carpeta + QLatin1Char('/') + NombrePrograma;
}

void ElegirDatos(ModVar &mv, bool programaEscribible)
{
    mv.SinCarpetaDatos = Falso;
    if (programaEscribible) {
        mv.RutaDatos.clear();
        return;
    }
    QString carpeta = DelUsuario(Usuario::Datos);
    if (carpeta.isEmpty()) {
        mv.RutaDatos.clear();
        mv.SinCarpetaDatos = Verdadero;
        return;
    }
    QDir().mkpath(carpeta);
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    mv.RutaDatos = carpeta;
}

QString Datos(const ModVar &mv, const QString &nombre)
{
    if (mv.SinCarpetaDatos)
        return QString();
    return (mv.RutaDatos.isEmpty() ? mv.RutaApp : mv.RutaDatos) + nombre;
}

QString DatosParaEscribir(const ModVar &mv, const QString &nombre)
{
    if (!mv.RutaDatos.isEmpty() && !mv.SinCarpetaDatos && !QFileInfo(mv.RutaDatos).isDir())
        QDir().mkpath(mv.RutaDatos);
    return Datos(mv, nombre);
}

QString DatosParaLeer(const ModVar &mv, const QString &nombre)
{
    const QString propio = Datos(mv, nombre);
    if (!mv.RutaDatos.isEmpty() || mv.SinCarpetaDatos) {
        const QFileInfo enDatos(propio);
        const QFileInfo junto(mv.RutaApp + nombre);
        if ((propio.isEmpty() || (!enDatos.exists() && !enDatos.isSymLink())) && (junto.exists() || junto.isSymLink()))
            return junto.filePath();
    }
    return propio;
}

QString Ayuda(const ModVar &mv, const QString &nombre)
{
    const QString junto = mv.RutaApp + nombre;
    if (QFileInfo(junto).isFile())
        return junto;
    // Installed: the data folder is found from the program's own place, whatever the prefix,
    // then in the desktop's data folders.
    const QString instalada =
        QDir::cleanPath(mv.RutaApp + QStringLiteral(ORTAVEL_DATOS_INSTALADOS "/") + nombre);
    if (QFileInfo(instalada).isFile())
        return instalada;
    const QString hallada = QStandardPaths::locate(QStandardPaths::AppDataLocation, nombre);
    return hallada.isEmpty() ? junto : hallada;
}

}
