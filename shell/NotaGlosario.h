#pragma once
#include <QPoint>

class QLabel;
class QMenu;
class QPlainTextEdit;

// The glossary where the words stand: in a read-only text box, a word that has an entry can be
// asked about, by a double click on it or by «¿Qué significa «…»?» in the box's context menu,
// and a small note beside the word shows the entry. The page itself does not change: no
// selection, no caret moved. The note is a pop-up that never takes the activation, so the
// window manager's stacking is left as it was; Escape or a click anywhere closes it. A screen
// reader is told of the note (its name is the headword, its description the definition), and
// hears the entry where it is: as the description of the box and of the widget with the focus.
namespace NotaGlosario {
// Makes `caja` answer a double click on such a word. Once per box.
void Atender(QPlainTextEdit *caja);
// Puts the question first in `menu`, the box's context menu opened at `donde` (in the box's
// viewport), when a word there has an entry; returns whether it did.
bool AnadirAlMenu(QMenu *menu, QPlainTextEdit *caja, const QPoint &donde);

// The note of the word under `donde` (in the viewport); false when the word has no entry.
bool MostrarEn(QPlainTextEdit *caja, const QPoint &donde);
// The note of the word at character `posicion` of the box's document.
bool Mostrar(QPlainTextEdit *caja, int posicion);
void Cerrar();
// The note on the screen, or null.
QLabel *Abierta();

// The menu entry's text for the word as it stands: «¿Qué significa «hacendera»?».
QString Pregunta(const QString &palabra);
}
