#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The works as a book: sections, works and units (a poem, a chapter, a letter page, a page of the
// documentation), each unit a list of blocks read from the program's own texts. The EPUB, the
// PDF and the printer all set this one structure, so that they read alike.
namespace Edicion {

enum class Tipo {
    Parrafo,    // prose; a paragraph broken by hand keeps its breaks as lines
    Estrofa,    // verse: one line per verse
    Subtitulo,  // "(Leyenda serrana)"
    Numeral,    // a section's Roman numeral standing alone
    Separador,  // "* * * * * *", ". . . . ."
    Omision,    // "..." between paragraphs
    Centrado,   // a heading or a dedication, centred by its blanks
    Linea,      // a short unindented line: a song's heading, the periodical, the date
    Foto,       // a photograph of the album, with its caption in `lineas`
};

struct Bloque {
    Tipo tipo = Tipo::Parrafo;
    QStringList lineas;    // without their leading blanks
    QList<bool> sangrias;  // per line: whether it began with blanks (the first verse of a stanza)
    QString imagen;        // Foto: the picture's name in the catalogue
};

struct Unidad {
    QString id;      // "rima-07", "leyenda-04-3": usable as a file name and a fragment
    QString titulo;  // as a heading in the book: "a Oralda", "7", "Capítulo III", "Página 2"
    QString nombre;  // in a table of contents or a running head: "Rima 7", "Capítulo III"
    QList<Bloque> bloques;
};

struct Obra {
    QString id;
    QString titulo;  // "El juglar de Montesclaros", "Carta IV", "Rimas"
    QList<Unidad> unidades;
};

enum class Parte { Rimas, Leyendas, Cartas, Album, Documentacion };
constexpr int NumPartes = 5;

struct Seccion {
    Parte parte;
    QString id;
    QString titulo;
    QList<Obra> obras;
};

// An entry of the glossary as an appendix sets it.
struct Termino {
    QString lema;
    QString definicion;
};

struct Libro {
    QString titulo;
    QString autor;
    QList<Seccion> secciones;
    QList<Termino> glosario;  // the appendix, in the glossary's order; empty: none
};

inline const QString Autor = QStringLiteral("Ortavel");
inline const QString TituloObras = QStringLiteral("Obras de Ortavel");

// The whole works, in the order of the menu; or one section of them, as a book of its own.
// Either ends with the glossary of the words that stand in it: the whole works with every entry,
// a section or a work with the entries of its own texts (a reader of the letters alone has no use
// for the words of the legends). A single unit is a page to print and carries none.
Libro Obras();
Libro SoloSeccion(Parte parte);
Seccion HacerSeccion(Parte parte);
QString TituloSeccion(Parte parte);

// One work or one unit of a section, as a book of its own (what a window prints); an empty book
// where the indexes name nothing.
Libro SoloObra(Parte parte, int obra);
Libro SoloUnidad(Parte parte, int obra, int unidad);

// The blocks of one text. A poem is verse throughout: every group of lines is a stanza, and the
// blank lines that pad a long poem to its pages are one break. Prose follows the layout of the
// legends, letters and documentation pages.
QList<Bloque> BloquesVerso(const QString &texto);
QList<Bloque> BloquesProsa(const QString &texto);

// Whether the unit's text opens with its own title as a centred heading (the documentation's
// pages do): the book then sets no heading of its own above it.
bool AbreConSuTitulo(const Unidad &u);

// The glossary's entries whose forms stand in the texts of `secciones`, in the glossary's order.
QList<Termino> GlosarioDe(const QList<Seccion> &secciones);

// The title the glossary has as an appendix.
inline const QString TituloGlosario = QStringLiteral("Glosario");

// "I" .. "MMMCMXCIX"; empty outside 1..3999.
QString Romano(int n);
}
