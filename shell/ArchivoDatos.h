#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The rules every data file of the program follows (the favourites list, the reading
// bookmarks, the settings): only a regular file is read or written, never a symbolic link, a
// folder or a device in its place; no more is read than the file's format can hold; a write
// replaces the whole file at once or leaves the old one whole.
namespace ArchivoDatos {
// The bytes of a data file, at most `maximo` + 1 of them, so that a file longer than its format
// shows as longer without being read whole. std::nullopt when nothing is there, or when the
// entry is not a regular file (a link, a folder, a FIFO...) or cannot be read; in the last two
// cases `motivo`, if given, gets a short Spanish sentence saying why (it is left empty for a
// missing file).
std::optional<QByteArray> Leer(const QString &ruta, qint64 maximo, QString *motivo = nullptr);

// Whether a data file stands at `ruta`: a regular file, the only kind Leer reads (a link, even
// one to a regular file, is not one).
bool Existe(const QString &ruta);

// Replaces the whole file atomically: refuses anything but a regular file or a missing entry
// (never writes through a link), and an existing file that this process cannot read (what it
// holds would be lost unseen); checks every write
// and the flush, cancels on failure so the old file stays whole, keeps the replaced file's
// permissions. On failure returns false and, if `error` is given, a short Spanish sentence for
// the user. An empty path means there is no folder to keep the file in.
bool Escribir(const QString &ruta, const QByteArray &datos, QString *error = nullptr);

// Why the entry cannot serve as a data file, as a short Spanish sentence; empty when it can
// (a regular file, or nothing yet by that name).
QString Impedimento(const QString &ruta);

// Removes, from `carpeta`, what an interrupted replace of one of `nombres` left behind: a
// regular file of this user named after it with a six-character tail ("LstFav2.dat.aB3xYz"),
// untouched for a while (a save of another copy of the program may be under way).
void QuitarTemporales(const QString &carpeta, const QStringList &nombres);
}
