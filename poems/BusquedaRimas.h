#pragma once
#include <QString>
#include <functional>

struct ModVar;

// Finding a text in the poems, one press at a time: each search goes on from the poem after the
// last one examined and stops at the first poem whose upper-cased text holds the search text.
namespace BusquedaRimas {
// The box's text made into a search text: composed (NFC), leading blanks dropped, upper case,
// trailing blanks dropped. Only the space counts as a blank here.
QString Preparar(const QString &texto);

// Examines poems PosBusqueda + 1 .. 94 with TextoBuscado; sets PosBusqueda and Encontrado.
// Returns the poem found, or -1.
int Buscar(ModVar &mv, const std::function<QString(int)> &textoDe);

// Where the search text first occurs in a poem's text (upper-cased letter by letter), or -1.
int Posicion(const QString &texto, const QString &buscado);
}
