#pragma once
#include "shell/Tabla.h"
#include "shell/TextoFijo.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A flag holds 0 for false and -1 for true; readers test it for zero or non-zero.
using Bandera = qint16;
constexpr Bandera Falso = 0;
constexpr Bandera Verdadero = -1;

// The program's shared variables. One record lives for the whole run; the application owns it
// and hands it to every window by reference. Windows exchange data only through it.
struct ModVar {
    QString RutaApp;            // program folder, ending in the separator
    QString RutaDatos;          // folder of the data files when not RutaApp, ending in the separator
    qint16 RimaActual = 0;      // poem to show, 0..94
    qint16 FotoActual = 0;      // photograph to show, 0..14
    qint16 RimaMostrada = 0;    // poem whose box the viewer shows
    qint16 FotoAnterior = 0;    // photograph the frame showed last
    Bandera CopiaPedida = Falso;
    Bandera BusquedaPedida = Falso;
    QString TextoBuscado;       // trimmed, upper-cased search text
    Bandera Encontrado = Falso;
    qint16 PosBusqueda = 0;     // last poem the search examined; -1 starts at poem 0
    qint16 PaginaActual = 0;    // page of the poem shown, from 1
    Tabla<qint16, 1, 10> Favoritas;  // poem numbers; 95 marks an empty slot
    qint16 IndiceFav = 0;       // favourites cursor, and the counter of the file loops
    TextoFijo<2> BufFav;        // one record of the favourites file
    Tabla<TextoFijo<8>, 1, 20> Romanos;  // entries 1..10 hold "I".."X"
    Tabla2<QString, 16, 10> TextoLeyenda; // (legend, chapter)
    Tabla2<QString, 9, 4> TextoCarta;     // (letter, page)

    // Kept beside the classic record: a favourites list that the file could not take stays here
    // for the rest of the run instead of being read back from the old file, and the user is told
    // of that once.
    Bandera FavoritasSinGuardar = Falso;
    Bandera AvisoFavoritasDado = Falso;
    // The favourites as the file held them when last read or written (its ten records, made
    // valid), to tell a change of this run from one made meanwhile by another copy of the
    // program; empty while the file was never read.
    QByteArray FavoritasDelArchivo;
    // The program's folder takes no files and the environment names no user folder (no HOME):
    // the data files are read beside the program, and nothing can be kept.
    Bandera SinCarpetaDatos = Falso;

    // A place in a poem that the search over the whole works asks the page to show: the page of
    // poem RimaActual that holds these characters, turned to and with them selected.
    Bandera AciertoPedido = Falso;
    qint32 AciertoInicio = 0, AciertoLargo = 0;
};

// Poem number that marks an empty favourite slot.
constexpr qint16 RimaVacia = 95;
