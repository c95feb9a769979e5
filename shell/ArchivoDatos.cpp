#include "shell/ArchivoDatos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ArchivoDatos {
namespace {
QString nombre(const QString &ruta)
{
    return QStringLiteral("«%1»").arg(QFileInfo(ruta).fileName());
}

// The reason a failed write gives, in the user's words.
QString causa(int numero)
{
#ifdef Q_OS_UNIX
    switch (numero) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("el disco está lleno");
    case EFBIG:
        return QStringLiteral("el archivo no puede crecer más");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir");
    default:
        break;
    }
#else
    Q_UNUSED(numero);
#endif
    return QStringLiteral("falló la escritura");
}

void decir(QString *error, const QString &frase)
{
    if (error)
        *error = frase;
}
}

QString Impedimento(const QString &ruta)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0)
        return errno == ENOENT ? QString()
                               : QStringLiteral("No se puede consultar %1.").arg(nombre(ruta));
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("%1 es un enlace simbólico; el programa no lo sigue.").arg(nombre(ruta));
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("%1 no es un archivo normal.").arg(nombre(ruta));
    return QString();
#else
    const QFileInfo fi(ruta);
    if (fi.isSymLink())
        return QStringLiteral("%1 es un enlace simbólico; el programa no lo sigue.").arg(nombre(ruta));
    if (fi.exists() && !fi.isFile())
        return QStringLiteral("%1 no es un archivo normal.").arg(nombre(ruta));
    return QString();
#endif
}

bool Existe(const QString &ruta)
{
#ifdef Q_OS_UNIX
    struct stat st;
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    const QFileInfo fi(ruta);
    return !fi.isSymLink() && fi.isFile();
#endif
}

std::optional<QByteArray> Leer(const QString &ruta)
{
    QFile f;
#ifdef Q_OS_UNIX
    // Opened without following a link at the last step, and checked on the open file itself,
    // so nothing can be swapped in between the check and the read.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    if (!Impedimento(ruta).isEmpty() || !QFileInfo(ruta).isFile())
        return std::nullopt;
    f.setFileName(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return datos;
}

bool Escribir(const QString &ruta, const QByteArray &datos, QString *error)
{
    const QString impedimento = Impedimento(ruta);
    if (!impedimento.isEmpty()) {
        decir(error, impedimento);
        return false;
    }
#ifdef Q_OS_UNIX
    struct stat antes;
    const bool existia = ::lstat(QFile::encodeName(ruta).constData(), &antes) == 0;
#endif

    // Unbuffered, so that a failing write is seen at the write itself and not lost in a flush
    // that the commit would not check.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        decir(error, QFileInfo(ruta).exists()
                         ? QStringLiteral("No se puede reemplazar %1.").arg(nombre(ruta))
                         : QStringLiteral("No se puede crear %1 en la carpeta del programa.").arg(nombre(ruta)));
        return false;
    }
    auto fallo = [&](int numero) {
        f.cancelWriting();
        decir(error, QStringLiteral("No se pudo escribir %1: %2.").arg(nombre(ruta), causa(numero)));
        return false;
    };

    qint64 escritos = 0;
    while (escritos < datos.size()) {
        errno = 0;
        const qint64 n = f.write(datos.constData() + escritos, datos.size() - escritos);
        if (n <= 0)
            return fallo(errno);
        escritos += n;
    }
    if (!f.flush())
        return fallo(errno);
#ifdef Q_OS_UNIX
    const int fd = f.handle();
    if (existia) {
        // The new file takes the place of the old one with its mode, and its owner where the
        // program may give it (a run as root).
        if (::fchmod(fd, antes.st_mode & 07777) != 0)
            return fallo(errno);
        if (::geteuid() == 0)
            (void)::fchown(fd, antes.st_uid, antes.st_gid);
    }
    if (::fsync(fd) != 0 && errno != EINVAL)
        return fallo(errno);
#endif
    // Something else may have taken the name meanwhile; the rename would then replace it.
    const QString despues = Impedimento(ruta);
    if (!despues.isEmpty()) {
        f.cancelWriting();
        decir(error, despues);
        return false;
    }
    errno = 0;
    if (!f.commit())
        return fallo(errno);
    return true;
}
}
