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

void ElegirDatos(ModVar &mv, bool programaEscribible)
{
    if (programaEscribible) {
        mv.RutaDatos.clear();
        return;
    }
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(carpeta);
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    mv.RutaDatos = carpeta;
}

QString Datos(const ModVar &mv, const QString &nombre)
{
    return (mv.RutaDatos.isEmpty() ? mv.RutaApp : mv.RutaDatos) + nombre;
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
