#pragma once
#include <QList>
#include <QString>

// Reading a text aloud, piece by piece: a poem verse by verse, prose sentence by sentence. Each
// piece names the characters it stands for in the text (offsets with CR and LF one each, as the
// text boxes take them) and what the voice is to say for them, which is not always those
// characters: the layout of a page is not read, and abbreviations are said in full.
namespace Lectura {

// What follows a piece: the listener hears where a verse, a sentence, a stanza or a paragraph
// ends, and a separator is a pause of its own.
enum class Pausa { Verso, Frase, Parrafo, Estrofa, Separador };

struct Pieza {
    int inicio = 0;
    int largo = 0;
    QString voz;  // empty for a separator: nothing is said, only the pause
    Pausa pausa = Pausa::Verso;
};

// A poem: one piece per verse. A verse too long for its box that carries its last words at the
// right end of the line above, after "[", is one piece again: its selection runs from those
// words through its own line. Empty lines and lines of one blank end a stanza.
QList<Pieza> Versos(const QString &texto);

// Prose: one piece per sentence; every line is a paragraph of its own. A stop that does not end
// a sentence (an abbreviation, an initial, a question in a dialogue that the narration carries
// on, an ellipsis within a sentence) keeps the sentence whole.
QList<Pieza> Frases(const QString &texto);

// The piece that holds offset n, or the first one after it; -1 when none does.
int PiezaEn(const QList<Pieza> &piezas, int offset);

// A line of its own that is no text to read: "* * *", "...", a rule of dashes.
bool EsSeparador(const QString &linea);
// The value of a section numeral standing alone ("III", "IV."), or 0.
int ValorRomano(const QString &linea);
}
