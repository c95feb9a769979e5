#pragma once
#include <QByteArrayView>

// The block of pictures the build drew, as tools/arte lays it out, every number 32-bit
// little-endian:
// - a 16-byte header: "ORTAVEL3", the number of catalogued pictures, the rows of a strip;
// - for each picture, each catalogued one in the catalogue's order and then each of
//   Arte::Estiradas() at its stretched size: its first strip and 1 where every pixel is opaque,
//   0 elsewhere (8 bytes);
// - where each strip begins in the block, and after the last one where it ends (4 bytes each);
// - the strips: each picture's premultiplied ARGB pixels, row by row, cut every Franja rows and
//   each strip compressed on its own with zstd, so that a part of a picture can be drawn
//   without the rest.
namespace Dibujadas {
constexpr char Marca[] = "ORTAVEL3";
constexpr int Cabecera = 16;
constexpr int PorPieza = 8;
constexpr int PorFranja = 4;
constexpr int Franja = 32;

// How many strips a picture of `alto` rows takes.
constexpr int Franjas(int alto) { return (alto + Franja - 1) / Franja; }

QByteArrayView Bloque();
}
