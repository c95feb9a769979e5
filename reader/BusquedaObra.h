#pragma once
#include <QString>

// Finding a search text in the text of a unit. The search text is composed as every search
// of the program takes it (TextoBuscable); both are upper-cased letter by letter, so an
// accented small letter finds its accented capital and never the plain letter, and positions
// are those of the unit's text (CR and LF one character each).
namespace BusquedaObra {
// L: the length of the composed text without its leading and trailing blanks. A hit is selected over
// L characters, and the next press goes on L characters further.
int Largo(const QString &texto);

// The blanks before the text proper, which its selection leaves out.
int BlancosIniciales(const QString &texto);

// 0-based position of the first occurrence of `buscado` that begins at or after `columna`
// (1-based), or -1.
int Buscar(const QString &unidad, const QString &buscado, int columna);
}
