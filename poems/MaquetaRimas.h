#pragma once
#include <QString>
#include <QStringList>

class CajaRima;

// How a poem lies in its box with the program's real font: whether it fits, whether a verse
// wraps, and where each page of a long poem begins and ends.
namespace MaquetaRimas {
struct Pagina {
    int primeraLinea;  // top line of the page in the box
    int ultimaLinea;   // its bottom line
};

// The pages as the viewer shows them: page 1 from the top, the middle pages with their offset on
// the bottom line, the last page at the end of the text; laid out again where the font is not
// the one the pages were made for (CajaRima::Paginas).
QList<Pagina> Paginas(CajaRima &caja);

// Every way in which the poem's text and box disagree with its page layout, one line each,
// naming the poem. Empty when all is well.
QStringList Revisar(CajaRima &caja);

// Box height in twips that shows n lines whole.
int AltoParaLineas(int lineas);
}
