#pragma once
#include <QString>

struct ModVar;

// The parts of the menu's load step that need no window.
namespace Arranque {
// Fills Romanos(1..10) with "I".."X".
void LlenarRomanos(ModVar &mv);

// The program folder with exactly one trailing separator; the root already ends in it.
QString CalcularRutaApp(const QString &carpeta);

// Makes the folder current and sets RutaApp from it, and RutaDatos when the folder takes no
// files or is an installed program's.
void FijarCarpetaPrograma(ModVar &mv, const QString &carpeta);

// Creates "LstFav2.dat" in the data folder with ten empty slots when no such file exists; an existing
// file is left untouched, and so is an entry that is not a regular file (a link, a folder).
// Returns false when there is no usable file afterwards: the program goes on without it.
bool AsegurarFavoritas(ModVar &mv);

// Removes what a save cut short by a kill left beside the data files (see ArchivoDatos).
void QuitarTemporales(const ModVar &mv);

inline const QString ArchivoFavoritas = QStringLiteral("LstFav2.dat");
}
