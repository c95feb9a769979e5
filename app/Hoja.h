#pragma once
#include <QColor>
#include <QFont>

class QString;
class QWidget;

// The sheet the two tool windows of the works (the search and the glossary) are drawn on, so
// that they read as one edition: the paper of the documentation framed like a book's page, a
// title at its head, and their place at one side of the screen, beside the reading windows.
namespace Hoja {
inline const QColor Papel(252, 235, 216);
inline const QColor Blanca(255, 249, 238);  // the lists' paper
inline const QColor Tinta(110, 60, 30);
inline const QColor Marco(146, 98, 57);
inline const QColor Lugar(0, 0, 128);

// Point sizes at 96 dots per inch, as pixels, like every other window.
QFont Fuente(const char *familia, int pixeles, bool negrita);

// Paints the framed sheet over the whole window, with its title.
void Pintar(QWidget *ventana, const QString &titulo);

// Places the window at the right (or the left) of its screen, in the middle of its height, kept
// inside the screen's free area.
void Colocar(QWidget *ventana, bool derecha);
}
