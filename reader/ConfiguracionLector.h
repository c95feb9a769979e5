#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

struct ModVar;

// Everything that differs between the legend window and the letters window; the one reader
// design takes all of it from here. Places and sizes are in twips of the client area (of the
// result panel for the controls inside it).
namespace ConfiguracionLector {

struct Lugar {
    int izquierda, arriba, ancho, alto;
};

struct Pieza {
    QString imagen;  // catalogue name of the picture
    Lugar lugar;
};

// The controls that both windows have, as they stack: each window lists them front to back.
enum class Control {
    PicFinBus, OptIrA, OptMarcar, CmdAyuda, TxtBuscar, Lista, Caja, Titulos, Esquinas, Esquina0, Etiqueta,
    ImgMarcador, ImgCopiarObra, ImgBuscar, ImgCopiarUnidad, ImgAnterior, ImgSiguiente, Paneles,
};

enum class Unidad { Capitulo, Pagina };

struct Config {
    QString nombre;       // window name, "FrmLeyendas" or "FrmCelda"
    QString titulo;       // caption
    QString icono;
    int anchoTw, altoTw;  // client area
    QString fondo;        // window-filling picture; empty for a plain white window
    Unidad unidad;

    // The work list: its entries and, as their hidden integers, the unit counts.
    QString nombreLista;
    QString nombreAccesibleLista, nombreAccesibleCaja;  // what a screen reader calls them
    QStringList obras;
    std::vector<int> unidades;
    // Text of unit u of the work in list row `fila` (0-based).
    QString (*texto)(const ModVar &mv, int fila, int u);

    std::vector<Control> orden;  // front to back

    Lugar picFinBus, picFinBusCargado;
    QString imagenFinBus;
    Lugar cmdActual, cmdInicial, lblTotalBus;
    QString tipActual, tipInicial;

    Lugar optIrA, optMarcar;
    QColor colorOpciones;
    Lugar cmdAyuda;
    QString tipAyuda;  // empty: no tooltip
    Lugar txtBuscar;
    Lugar lista;

    QString nombreCaja;
    Lugar caja;
    QString textoInicialCaja;
    bool cajaConFlecha;  // the arrow pointer instead of the text pointer
    bool cajaTextoNegro; // black text instead of the palette's

    QString nombreEtiqueta;
    Lugar etiqueta;
    QString etiquetaInicial;

    std::vector<Pieza> titulos, esquinas;  // indexed by work; Esquinas stacks 15..1, Esquina0 alone
    struct Panel {
        QString nombre;
        Pieza pieza;
        QString tip;
    };
    std::vector<Panel> paneles;

    // Image buttons: left and top (twips); a size only for a stretched picture.
    struct Imagen {
        QString nombre;
        QString imagen;
        int izquierda, arriba;
        int anchoEstirado = 0, altoEstirado = 0;
        QString tip;
    };
    Imagen imgMarcador, imgBuscar, imgAnterior, imgSiguiente;
    std::vector<Imagen> copiasUnidad;  // the chapter copy (legends only)
    std::vector<Imagen> copiasObra;    // the whole-work copy

    QString archivoMarca;
    QString archivoAyuda;
};

// The two windows, side by side in one place.
Config Leyendas();
Config Celda();
}
