#include "shell/ArchivoDatos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace ArchivoDatos {
namespace {
// What an interrupted replace of another copy may still be writing is left alone this long.
constexpr int SegundosTemporal = 60;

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
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la carpeta no existe y no se puede crear");
    default:
        break;
    }
#else
    Q_UNUSED(numero);
#endif
    return QStringLiteral("falló la escritura");
}

// Why nothing can be made in `carpeta`, asked of the kernel after the fact: the error of the
// failed open does not always reach us through Qt.
int causaCarpeta(const QString &carpeta, int numero)
{
#ifdef Q_OS_UNIX
    // A folder that could not be made: the first one above it that is there says why.
    QString hasta = QDir::cleanPath(carpeta);
    while (!QFileInfo(hasta).isDir() && hasta.size() > 1)
        hasta = QFileInfo(hasta).absolutePath();
    const QByteArray c = QFile::encodeName(hasta);
    struct statvfs vfs;
    if (::statvfs(c.constData(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY))
        return EROFS;
    if (::access(c.constData(), W_OK | X_OK) != 0)
        return errno;
#endif
    return numero;
}

void decir(QString *error, const QString &frase)
{
    if (error)
        *error = frase;
}

QString ilegible(const QString &ruta, int numero)
{
#ifdef Q_OS_UNIX
    if (numero == EACCES || numero == EPERM)
        return QStringLiteral("%1 no se puede leer: no hay permiso.").arg(nombre(ruta));
#else
    Q_UNUSED(numero);
#endif
    return QStringLiteral("%1 no se puede leer.").arg(nombre(ruta));
}
}

QString Impedimento(const QString &ruta)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR
                   ? QString()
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

std::optional<QByteArray> Leer(const QString &ruta, qint64 maximo, QString *motivo)
{
    decir(motivo, QString());
    if (ruta.isEmpty())
        return std::nullopt;
    QFile f;
#ifdef Q_OS_UNIX
    // Opened without following a link at the last step, without waiting on a FIFO, and checked
    // on the open file itself, so nothing can be swapped in between the check and the read.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int numero = errno;
        if (numero != ENOENT && numero != ENOTDIR) {
            const QString impedimento = Impedimento(ruta);
            decir(motivo, impedimento.isEmpty() ? ilegible(ruta, numero) : impedimento);
        }
        return std::nullopt;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        decir(motivo, QStringLiteral("%1 no es un archivo normal.").arg(nombre(ruta)));
        return std::nullopt;
    }
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        decir(motivo, ilegible(ruta, 0));
        return std::nullopt;
    }
#else
    const QString impedimento = Impedimento(ruta);
    if (!impedimento.isEmpty()) {
        decir(motivo, impedimento);
        return std::nullopt;
    }
    if (!QFileInfo::exists(ruta))
        return std::nullopt;
    f.setFileName(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        decir(motivo, ilegible(ruta, 0));
        return std::nullopt;
    }
#endif
    QByteArray datos = f.read(maximo + 1);
    if (f.error() != QFileDevice::NoError) {
        decir(motivo, ilegible(ruta, 0));
        return std::nullopt;
    }
    return datos;
}

bool Escribir(const QString &ruta, const QByteArray &datos, QString *error)
{
    if (ruta.isEmpty()) {
        decir(error, QStringLiteral("No hay carpeta personal en la que guardarlo: la variable HOME no está "
                                    "definida."));
        return false;
    }
    const QString impedimento = Impedimento(ruta);
    if (!impedimento.isEmpty()) {
        decir(error, impedimento);
        return false;
    }
    const QFileInfo info(ruta);
    const QString carpeta = info.absolutePath();
#ifdef Q_OS_UNIX
    struct stat antes;
    const bool existia = ::lstat(QFile::encodeName(ruta).constData(), &antes) == 0;
    if (existia) {
        // What cannot be read is not ours to throw away: another user's list, or one whose mode
        // says no.
        const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            decir(error, QStringLiteral("%1 no se puede leer, y el programa no lo reemplaza.").arg(nombre(ruta)));
            return false;
        }
        ::close(fd);
    }
#else
    const bool existia = info.exists();
#endif
    // Unbuffered, so that a failing write is seen at the write itself and not lost in a flush
    // that the commit would not check.
    QSaveFile f(ruta);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        int numero = causaCarpeta(carpeta, errno);
#ifdef Q_OS_UNIX
        // A file this user may not write (another user's) is not replaced, though the folder
        // would take its successor.
        if (existia && numero != EROFS && ::access(QFile::encodeName(ruta).constData(), W_OK) != 0)
            numero = EACCES;
#endif
        const QString por = causa(numero);
        decir(error, existia ? QStringLiteral("No se puede reemplazar %1: %2.").arg(nombre(ruta), por)
                             : QStringLiteral("No se puede crear %1 en la carpeta «%2»: %3.")
                                   .arg(nombre(ruta), QDir::toNativeSeparators(carpeta), por));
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
        return fallo(causaCarpeta(carpeta, errno));
    return true;
}

void QuitarTemporales(const QString &carpeta, const QStringList &nombres)
{
    if (carpeta.isEmpty())
        return;
    QStringList escapados;
    for (const QString &n : nombres)
        escapados << QRegularExpression::escape(n);
    const QRegularExpression patron(QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(escapados.join(QLatin1Char('|'))));
    const QDir dir(carpeta);
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-SegundosTemporal);
    for (const QString &entrada : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!patron.match(entrada).hasMatch())
            continue;
        const QString ruta = dir.filePath(entrada);
#ifdef Q_OS_UNIX
        struct stat st;
        if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (QDateTime::fromSecsSinceEpoch(st.st_mtime, Qt::UTC) > limite)
            continue;
        ::unlink(QFile::encodeName(ruta).constData());
#else
        const QFileInfo fi(ruta);
        if (fi.isSymLink() || !fi.isFile() || fi.lastModified().toUTC() > limite)
            continue;
        QFile::remove(ruta);
#endif
    }
}
}
