#pragma once
#include <QByteArray>
#include <QString>

struct ModVar;

// The favourites file LstFav2.dat in the data folder: ten records of two ASCII characters,
// a poem number left-aligned and padded with a blank, "95" for an empty slot.
namespace ListaFavoritas {
// Reads the file into Favoritas(1..10), record by record with IndiceFav and BufFav, and returns
// the number of favourites. Whatever the file holds, the list that comes out is valid: the
// readable poems 0..94 in their order, each once, then the empty slots. A missing or unreadable
// file, or anything but a regular file in its place, gives an empty list.
int Cargar(ModVar &mv);

// Replaces the file with the ten slots at once, so a failure leaves the old list whole. Returns
// false when the file could not be written, with the reason in `error` for the user.
bool Guardar(ModVar &mv, QString *error = nullptr);

// "LstFav2.dat" in the data folder.
QString Ruta(const ModVar &mv);

// The ten records as the file holds them.
QByteArray Registros(ModVar &mv);
}
