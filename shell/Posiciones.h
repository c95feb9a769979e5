#pragma once
#include <QString>
#include <vector>

// The program counts positions in its texts with CR and LF one character each; a Qt text
// document keeps each CR LF as a single paragraph separator. This maps between the two.
class MapaPosiciones {
public:
    explicit MapaPosiciones(const QString &texto);
    // Document position of text offset n (0..length); the LF of a pair maps with its CR.
    int aDocumento(int offset) const;
    // Text offset of document position p.
    int aTexto(int posicion) const;
    int longitud() const { return longitud_; }

private:
    std::vector<int> saltos_;  // text offsets of the CR of every CR LF, ascending
    int longitud_ = 0;
};

// Upper case letter by letter: the text keeps its length, so positions found in it are positions
// in the original. Small Spanish letters, accented ones too, become their accented capitals.
QString MayusculasMismaLongitud(const QString &texto);

// A typed or pasted text as every search of the program looks for it: composed first (NFC: a
// letter typed with its accent apart is the accented letter the texts hold), then upper-cased
// letter by letter.
QString TextoBuscable(const QString &tecleado);
