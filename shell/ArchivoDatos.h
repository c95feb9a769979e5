#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The rules every data file of the program follows (the favourites list, the reading
// bookmarks): only a regular file is read or written, never a symbolic link, a folder or a
// device in its place; a write replaces the whole file at once or leaves the old one whole.
namespace ArchivoDatos {
// The bytes of a data file; std::nullopt when the entry is missing or not a regular file (a
// link, a folder...) or cannot be read.
std::optional<QByteArray> Leer(const QString &ruta);

// Whether a data file stands at `ruta`: a regular file, the only kind Leer reads (a link, even
// one to a regular file, is not one).
bool Existe(const QString &ruta);

// Replaces the whole file atomically: refuses anything but a regular file or a missing entry
// (never writes through a link), checks every write and the flush, cancels on failure so the
// old file stays whole, keeps the replaced file's permissions. On failure returns false and, if
// `error` is given, a short Spanish sentence for the user.
bool Escribir(const QString &ruta, const QByteArray &datos, QString *error = nullptr);

// Why the entry cannot serve as a data file, as a short Spanish sentence; empty when it can
// (a regular file, or nothing yet by that name).
QString Impedimento(const QString &ruta);
}
