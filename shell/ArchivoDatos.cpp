#include "shell/ArchivoDatos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ArchivoDatos {
namespace {
bool fallo(QString *error, const QString &ruta, const QString &porque)
{
    if (error)
        *error = QStringLiteral("No se pudo guardar «%1»: %2 Lo que había guardado sigue como estaba.")
                     .arg(QFileInfo(ruta).fileName(), porque);
    return false;
}
}

std::optional<QByteArray> Leer(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return datos;
}

bool Escribir(const QString &ruta, const QByteArray &datos, QString *error)
{
    const QFileInfo info(ruta);
    if (info.isSymLink())
        return fallo(error, ruta, QStringLiteral("en su lugar hay un enlace, y el programa no escribe a través de enlaces."));
    if (info.exists() && !info.isFile())
        return fallo(error, ruta, QStringLiteral("en su lugar hay algo que no es un archivo."));
    const bool existia = info.exists();
    const QFileDevice::Permissions permisos = info.permissions();

    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return fallo(error, ruta, QStringLiteral("la carpeta del programa no admite escritura."));
    if (f.write(datos) != datos.size() || !f.flush()) {
        f.cancelWriting();
        f.commit();
        return fallo(error, ruta, QStringLiteral("la escritura no se completó (¿falta sitio en el disco?)."));
    }
    if (!f.commit())
        return fallo(error, ruta, QStringLiteral("no se pudo terminar de escribir el archivo."));
    if (existia)
        QFile::setPermissions(ruta, permisos);
    return true;
}
}
