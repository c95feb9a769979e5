#pragma once
#include <QByteArrayView>

// The block of pictures the build drew, as tools/arte lays it out: a 16-byte header ("ORTAVEL2"
// and the number of catalogued pictures, 32-bit little-endian); one byte for each picture, in the
// order of the pixels below, 1 where every pixel is opaque and 0 elsewhere, padded to 16 bytes;
// then each catalogued picture in the catalogue's order, premultiplied ARGB row by row, padded to
// 16 bytes; then, the same way, each picture of Arte::Estiradas() at its stretched size.
namespace Dibujadas {
constexpr char Marca[] = "ORTAVEL2";
constexpr int Cabecera = 16;
constexpr int Relleno = 16;

// `n` bytes with their padding.
constexpr qsizetype Rellenado(qsizetype n) { return (n + Relleno - 1) / Relleno * Relleno; }

QByteArrayView Bloque();
}
