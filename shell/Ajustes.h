#pragma once
#include <QString>
#include <optional>

// The user's settings (the reading-text sizes), in ortavel.conf in the user's settings folder,
// as "[Grupo]" and "clave=valor" lines. The file follows the rules of the data files: only a
// regular file is read, never through a link, no more than a settings file can hold; every
// save replaces it whole and keeps its mode. A value this run could not keep stays in memory
// until the program ends; with no user folder (no HOME) the settings live in memory only.
namespace Ajustes {
// More than any settings file of the program holds; a longer one is damaged, and what its
// first part holds is all that is read of it.
constexpr qint64 LargoMaximo = 64 * 1024;

// The file's path; empty when the environment names no user folder.
QString Ruta();

// The whole number kept as `grupo`/`clave`, if there is one.
std::optional<int> Entero(const QString &grupo, const QString &clave);

// Keeps `valor` as `grupo`/`clave`, or takes the key away when it is std::nullopt. The file is
// read again first, so what another copy of the program kept meanwhile stays. On failure the
// value is kept in memory, and `error` gets a short Spanish sentence for the user.
bool Fijar(const QString &grupo, const QString &clave, std::optional<int> valor, QString *error = nullptr);

// Forgets the values kept in memory (between tests).
void Olvidar();
}
