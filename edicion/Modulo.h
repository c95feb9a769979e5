#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QWidget;

// What the program needs from libraries that a start at the usual pixel ratio does without: the
// zip container of the EPUB books (libzip), the printer with its dialogs (Qt Print Support), and
// the pictures' vector sources with their renderer (Qt SVG), which draw a picture at a pixel ratio
// the build did not draw it at, and the editions' photographs. They live in a module of its own,
// loaded the first time one of them is asked for, so that a start of the program loads none.
namespace Edicion {
// One file of a zip container: stored as it is, or deflated.
struct Entrada {
    QString nombre;
    QByteArray datos;
    bool comprimir = true;
};

// Draws a book's pages, or those from `desde` to `hasta` (counted from 1; 0 for all), on the device.
using Pintar = std::function<void(QPagedPaintDevice *dispositivo, int desde, int hasta)>;

// A book offered to the printer: its title (the printed document's name) and how it draws.
struct Impreso {
    QString titulo;
    Pintar pintar;
};

struct Modulo {
    // The module's own version of this table: a module of another version is not used.
    int version;
    // The zip container in memory, the entries in the order given; empty, with `error` in
    // Spanish, when it cannot be made.
    QByteArray (*comprimir)(const QList<Entrada> &entradas, const QDateTime &fecha, QString *error);
    // The print dialog for what a window shows, offering its whole work too, then the printing of
    // the one chosen. `documento` is the name proposed for a print to a file; `creador` the
    // program's name in the printed document.
    void (*imprimir)(QWidget *padre, const QString &documento, const QString &creador, const Impreso &unidad,
                     const Impreso &obra);
    // Qt's print preview of a book.
    void (*vistaPrevia)(QWidget *padre, const QString &documento, const QString &creador, const Impreso &libro);
    // Draws a picture from its vector source over `donde`; false where the source draws nothing.
    // The sources lie in the module, as the resources ":/assets/NAME.svg".
    bool (*dibujarSvg)(const QByteArray &fuente, QPainter *p, const QRectF &donde);
};
constexpr int VersionModulo = 1;

// The module, loaded the first time it is asked for; null, with `error` in Spanish, when it
// cannot be found or loaded.
const Modulo *CargarModulo(QString *error = nullptr);
}

// The module's one entry point.
extern "C" const Edicion::Modulo *ortavel_edicion_modulo();
