#pragma once
#include <QString>

#include <array>
#include <vector>

struct ModVar;

// Every place a text stands in the whole works, at once: the poems, the legends, the letters
// and the documentation pages. The texts are scanned as they are, with no index; what is kept
// between two searches is only an upper-cased copy of each text (and one without accents), of
// the same length, so that a position found in the copy is a position in the text.
namespace BusquedaObras {

enum class Seccion { Rimas = 0, Leyendas = 1, Cartas = 2, Documentacion = 3 };
constexpr int NumSecciones = 4;
// "Rimas", "Leyendas", "Cartas", "Documentación".
QString NombreSeccion(Seccion s);

// One text of the works and where it stands.
struct Texto {
    Seccion seccion;
    int obra;    // poem number; legend or letter index from 0; documentation page from 0
    int unidad;  // chapter or page from 1; 0 for a poem or a documentation page
    QString lugar;  // «Rima 42», «El juglar de Montesclaros, capítulo III», «Carta IV, página 2»
    QString texto;  // lines ended by CR LF
};

struct Opciones {
    bool palabrasEnteras = false;  // a hit neither begins nor ends inside a word
    bool sinAcentos = false;       // «corazon» finds «corazón»
};

// A hit: characters [inicio, inicio + largo) of text `texto`, CR and LF counted one each.
struct Acierto {
    int texto;
    int inicio;
    int largo;
};

// The words around a hit on one line: line breaks and runs of blanks shown as one blank (as
// " / " between the verses of a poem), cut at a word, with "…" where the text goes on.
struct Contexto {
    QString antes, hallado, despues;
};

struct Resultado {
    // Why nothing is listed, for the user: no text to look for, a character that stands nowhere
    // in the works, or the text found nowhere. Empty when there are hits.
    QString aviso;
    std::vector<Acierto> aciertos;  // by section, then in the order of the works
    std::array<int, NumSecciones> cuentas{};
};

// The search text as the program's own searches take it: composed first (a letter typed with
// its accent apart finds the composed letter), blanks at either end dropped, upper-cased letter
// by letter; and with its accents taken off when they are to be ignored.
QString Preparar(const QString &tecleado, bool sinAcentos);

// The letter without its accent (Á to A, ü to u); Ñ and ñ are letters of their own and stay.
QChar SinAcento(QChar c);

class Obras {
public:
    explicit Obras(std::vector<Texto> textos);

    Resultado Buscar(const QString &tecleado, const Opciones &opciones = {}) const;
    Contexto ContextoDe(const Acierto &a) const;
    // The hit on one line: its place, a colon, the words around it.
    QString LineaDe(const Acierto &a) const;

    const Texto &TextoDe(int i) const { return textos_[std::size_t(i)]; }
    int NumTextos() const { return int(textos_.size()); }
    int Caracteres() const { return caracteres_; }

private:
    std::vector<Texto> textos_;
    std::vector<QString> mayusculas_, sinAcentos_;
    // The characters that stand somewhere in the works, in either copy.
    std::vector<bool> hayMayuscula_, haySinAcento_;
    int caracteres_ = 0;
};

// The texts of the works in the order they are read: poems 0 to 94, the legends chapter by
// chapter, the letters page by page, the five documentation pages.
std::vector<Texto> TextosDeLaObra(const ModVar &mv);
}
