#pragma once
#include <QString>

// The ninety-five poems: their texts, the box each one is laid out in on the page, and how the
// long ones are read in pages.
namespace Rimas {
constexpr int NumRimas = 95;
constexpr int Primera = 0;
constexpr int Ultima = 94;

struct Caja {
    int izquierda, arriba, ancho, alto;  // twips, inside the viewer's page
};
Caja CajaDe(int k);

// A long poem does not fit its box and is read page by page.
bool EsLarga(int k);
// Pages of poem k: 1 for a poem that fits its box, 2 for most long ones, more for a few.
int Paginas(int k);
// Character offset (CR and LF counted one each) that page p (2..Paginas - 1) of a poem of more
// than two pages brings to the bottom line of the box.
int Desplazamiento(int k, int pagina);

// The text of poem k, lines ended by CR LF; empty when the build carries no such poem.
QString Texto(int k);
QString Ruta(int k);
// The caption over poem k: "a Oralda" for the dedication poem, else its number.
QString Titulo(int k);
// Poem k named as a place of the works: «Rima 7», or «Dedicatoria «a Oralda»».
QString Nombre(int k);
}
