#pragma once
#include <QByteArrayView>
#include <QtGlobal>

#include <cstring>

// The block of pictures the build drew, as tools/arte lays it out, every number 32-bit
// little-endian:
// - a 16-byte header: "ORTAVEL3", the number of catalogued pictures, the rows of a strip;
// - for each picture, each catalogued one in the catalogue's order and then each of
//   Arte::Estiradas() at its stretched size: its first strip, and its marks (Opaca where every
//   pixel is opaque, and its filter times PorFiltro) (8 bytes);
// - where each strip begins in the block, and after the last one where it ends (4 bytes each);
// - the strips: each picture's premultiplied ARGB pixels, row by row, cut every Franja rows,
//   each strip filtered (Filtrar) and compressed on its own with zstd, so that a part of a
//   picture can be drawn without the rest.
namespace Dibujadas {
constexpr char Marca[] = "ORTAVEL3";
constexpr int Cabecera = 16;
constexpr int PorPieza = 8;
constexpr int PorFranja = 4;
constexpr int Franja = 64;
constexpr quint32 Opaca = 1;
constexpr quint32 PorFiltro = 2;
// How a picture's strips are filtered before they are compressed; the build keeps for each
// picture whichever compresses it best.
enum class Filtro : quint32 {
    Ninguno,  // the pixels as they are (a grain of noise all over)
    Arriba,   // each byte less the same byte of the pixel above it
    Plano,    // ... and then channel by channel (photographs)
};

// How many strips a picture of `alto` rows takes.
constexpr int Franjas(int alto) { return (alto + Franja - 1) / Franja; }

// A strip as it is compressed. Arriba: each byte less the same byte of the pixel above it (in
// the first row, of the pixel to its left), which leaves little but zeros where a picture is
// flat or smooth; Plano: the same, the bytes then channel by channel. `salida` takes
// ancho * filas * 4 bytes.
inline void Filtrar(const uchar *px, qsizetype paso, int ancho, int filas, Filtro filtro, uchar *salida)
{
    const qsizetype fila = qsizetype(ancho) * 4, n = qsizetype(ancho) * filas;
    const bool plana = filtro == Filtro::Plano;
    for (int y = 0; y < filas; ++y)
        for (qsizetype i = 0; i < fila; ++i) {
            const uchar *p = px + y * paso + i;
            const uchar antes = filtro == Filtro::Ninguno ? 0 : y ? *(p - paso) : i >= 4 ? *(p - 4) : 0;
            const uchar r = uchar(*p - antes);
            const qsizetype k = y * fila + i;
            salida[plana ? (k % 4) * n + k / 4 : k] = r;
        }
}

// The pixels again from a filtered strip; `filtrada` may be the pixels' own place (but for a
// planar strip).
inline void Restaurar(const uchar *filtrada, int ancho, int filas, Filtro filtro, uchar *px, qsizetype paso)
{
    const qsizetype fila = qsizetype(ancho) * 4, n = qsizetype(ancho) * filas;
    for (int y = 0; y < filas; ++y) {
        uchar *d = px + y * paso;
        const uchar *arriba = d - paso;
        if (filtro == Filtro::Ninguno) {
            if (filtrada + y * fila != d)
                std::memcpy(d, filtrada + y * fila, std::size_t(fila));
        } else if (filtro == Filtro::Plano) {
            const uchar *c0 = filtrada + y * qsizetype(ancho), *c1 = c0 + n, *c2 = c1 + n, *c3 = c2 + n;
            for (qsizetype x = 0; x < ancho; ++x) {
                const uchar *a = y ? arriba + 4 * x : x ? d + 4 * x - 4 : nullptr;
                d[4 * x] = uchar(c0[x] + (a ? a[0] : 0));
                d[4 * x + 1] = uchar(c1[x] + (a ? a[1] : 0));
                d[4 * x + 2] = uchar(c2[x] + (a ? a[2] : 0));
                d[4 * x + 3] = uchar(c3[x] + (a ? a[3] : 0));
            }
        } else if (y) {
            const uchar *f = filtrada + y * fila;
            for (qsizetype i = 0; i < fila; ++i)
                d[i] = uchar(f[i] + arriba[i]);
        } else {
            for (qsizetype i = 0; i < fila; ++i)
                d[i] = uchar(filtrada[i] + (i >= 4 ? d[i - 4] : 0));
        }
    }
}

QByteArrayView Bloque();
}
