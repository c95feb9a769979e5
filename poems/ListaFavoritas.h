#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

struct ModVar;

// The favourites file LstFav2.dat in the data folder: ten records of two ASCII characters,
// a poem number left-aligned and padded with a blank, "95" for an empty slot.
namespace ListaFavoritas {
constexpr int NumRegistros = 10;
constexpr int LargoRegistro = 2;

// Reads the file into Favoritas(1..10), record by record with IndiceFav and BufFav, and returns
// the number of favourites. Whatever the file holds, the list that comes out is valid: the
// readable poems 0..94 in their order, each once, then the empty slots; no more than its ten
// records is read. A missing or unreadable file, or anything but a regular file in its place,
// gives an empty list; for the last two `motivo` says why, in Spanish. Until the user's data
// folder has a list of its own, the one beside the program is read.
int Cargar(ModVar &mv, QString *motivo = nullptr);

// Keeps the list in the file. The file is read again first: when another copy of the program
// changed it since this one read it, the list takes in what the other copy added and removed
// (added poems after this run's, as far as the ten slots go) and `union_` says so in Spanish.
// A list the file already holds is not written again. Returns false when the file could not be
// written, with the reason in `error` for the user.
bool Guardar(ModVar &mv, QString *error = nullptr, QString *union_ = nullptr);

// "LstFav2.dat" in the data folder.
QString Ruta(const ModVar &mv);

// The ten records as the file holds them.
QByteArray Registros(ModVar &mv);

// The list after another copy changed the file: `nuestra` less what the other removed from
// `base`, then what it added, in its order; what finds no slot among the ten goes to `sinSitio`.
QList<qint16> Unir(const QList<qint16> &base, const QList<qint16> &suya, const QList<qint16> &nuestra,
                   QList<qint16> *sinSitio = nullptr);
}
