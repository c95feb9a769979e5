#pragma once
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The glossary of the works: the words of the sierra, the period and the old speech that a
// reader of today may not know, each with the forms it takes in the texts and a short
// definition. Kept in corpus/glosario.txt, one entry a line («lema | formas | definición»),
// embedded with the texts. An edition or a window reads it through Entradas().
namespace Glosario {
inline const QString Ruta = QStringLiteral("corpus/glosario.txt");

struct Entrada {
    QString lema;
    QStringList formas;  // as written in the texts; a form also stands with its first letter upper-cased
    QString definicion;
    int linea = 0;       // in the file, from 1
};

// The entries of a glossary file in file order. A line that is not an entry is left out and
// named in `faltas`, as is a headword or a form given twice.
std::vector<Entrada> Leer(const QString &texto, QStringList *faltas = nullptr);

// The program's glossary, ordered by headword as a Spanish dictionary orders it.
const std::vector<Entrada> &Entradas();

// Where a form of an entry stands: characters [inicio, inicio + largo) of a text. Words are
// whole (a form never begins or ends inside a word); between the words of a form any run of
// blanks and line breaks stands for one blank.
struct Hallazgo {
    int entrada;
    int inicio;
    int largo;
};

// Every place in `texto`, in order and without overlaps (the longer form wins).
std::vector<Hallazgo> Buscar(const QString &texto, const std::vector<Entrada> &entradas = Entradas());
// The place that covers character `posicion` of `texto` (a caret just after a word counts as on
// it). A caller passes the line or paragraph around the position, not a whole work.
std::optional<Hallazgo> En(const QString &texto, int posicion, const std::vector<Entrada> &entradas = Entradas());

// The faults of a glossary against the texts it explains, one line each, naming the entry:
// a form that stands in none of `textos`.
QStringList Revisar(const std::vector<Entrada> &entradas, const std::vector<QString> &textos);

// The words that a dictionary tool flagged in the texts and that are neither a name (a word of
// `nombres`, the world page) nor a form of an entry, each once, in the order given.
QStringList SinEntrada(const QStringList &marcadas, const QString &nombres, const std::vector<Entrada> &entradas);

// The words of `textos` that the Spanish dictionary (hunspell, es_ES) does not know, each once.
// Empty with `error` set when the tool cannot be run.
QStringList Desconocidas(const std::vector<QString> &textos, QString *error);
}
