#pragma once
#include <QString>
#include <QStringList>

#include <vector>

class QTextStream;
namespace BusquedaObras {
class Obras;
}

// What the program is asked on its command line: a place to open, a search to print, its help
// or its version, or a mistake to report. Plain code: it knows the sizes of the works, not the
// windows.
namespace LineaOrdenes {

// Epub and Pdf write the whole works to the file named in `texto`, with no window.
enum class Accion { Abrir, Buscar, Epub, Pdf, Ayuda, Version, Error };

// A place of the works as the user numbers it: poems from 0 (the dedication), the rest from 1.
enum class Seccion { Menu, Rima, Leyenda, Carta, Documentacion, Album };
struct Lugar {
    Seccion seccion = Seccion::Menu;
    int numero = 0;  // the poem, legend, letter or documentation page
    int unidad = 1;  // the chapter or page within a legend or letter
};

struct Orden {
    Accion accion = Accion::Abrir;
    Lugar lugar;             // for Abrir
    QString texto;           // for Buscar; the file for Epub and Pdf
    bool palabras = false;   // whole words only
    bool sinAcentos = false;
    QString error;           // for Error: one line, without the program's name
    // Our own arguments only, without the program's name and Qt's options: what a second start
    // hands to the first.
    QStringList argumentos;
};

// How large the works are, for the numbers a user may give.
struct Limites {
    int ultimaRima = 94;
    std::vector<int> capitulos;  // of each legend, in order
    std::vector<int> paginas;    // of each letter, in order
    int documentos = 5;
};
Limites LimitesDeLaObra();

// `argumentos` as main() gets them, the program's name first. Qt's own options (-platform,
// -display, -session... with their values) are passed over: the application takes them.
Orden Leer(const QStringList &argumentos, const Limites &limites);

QString Ayuda(const Limites &limites);
QString Version();

// Exit codes, as grep has them.
constexpr int HayAciertos = 0;
constexpr int SinAciertos = 1;
constexpr int MalUso = 2;

// Writes every place of `obras` where the order's text stands, one line each as the search
// window words it, and returns the exit code; why nothing was found goes to `errores`.
int Buscar(const Orden &orden, const BusquedaObras::Obras &obras, QTextStream &salida, QTextStream &errores);
}
