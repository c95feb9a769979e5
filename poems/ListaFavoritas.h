#pragma once
#include <QByteArray>

struct ModVar;

// The favourites file LstFav2.dat in the program folder: ten records of two ASCII characters,
// a poem number left-aligned and padded with a blank, "95" for an empty slot.
namespace ListaFavoritas {
// Reads the file into Favoritas(1..10), record by record with IndiceFav and BufFav, and returns
// the number of favourites. Whatever the file holds, the list that comes out is valid: the
// readable poems 0..94 in their order, each once, then the empty slots. A missing or unreadable
// file gives an empty list.
int Cargar(ModVar &mv);

// Writes the ten slots whole through a temporary file, so a failure leaves the old list or the
// new one. Returns false when the file could not be written.
bool Guardar(ModVar &mv);

// The ten records as the file holds them.
QByteArray Registros(ModVar &mv);
}
