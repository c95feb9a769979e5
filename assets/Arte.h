#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

// Every picture of the program is an SVG source in assets/, embedded as a Qt resource and drawn
// at its catalogued pixel size. The build draws each one once (tools/arte) and the program only
// unpacks it when first asked for, so start-up renders no SVG and loads no font for its pictures.
namespace Arte {
struct Pieza {
    const char *nombre;  // path under assets/ without ".svg", e.g. "menu/fondo"
    int ancho;
    int alto;
};

// The catalogue: every picture the windows use, with its size in pixels.
const std::vector<Pieza> &Catalogo();

// Pictures also shown stretched to another size (in pixels), which the build draws at that size
// too, so that no window draws from an SVG source at the usual pixel ratio.
const std::vector<Pieza> &Estiradas();

// The catalogued size of a picture; an invalid size for a name that is not catalogued.
QSize Tamano(const QString &nombre);

// The picture drawn at its catalogued size (and at the screen's pixel ratio); a null pixmap
// for a name that is not catalogued or whose source is missing.
QPixmap Imagen(const QString &nombre);

// The picture drawn stretched to `tamano` logical pixels, from its source, at the screen's
// pixel ratio: a stretched picture stays as sharp as one at its own size.
QPixmap Imagen(const QString &nombre, const QSize &tamano);

// The picture drawn from its SVG source now, at `escala` times `tamano` (its catalogued size
// when none is given).
QImage DibujarSvg(const QString &nombre, qreal escala = 1.0, QSize tamano = QSize());
// The font family the pictures' lettering is drawn with.
QString FamiliaRotulos();

// Whether every pixel of the picture, as the build drew it at its catalogued size, is opaque;
// false where the build drew none.
bool Opaca(const QString &nombre);

// The picture as the build drew it at its catalogued size (the same renderer, the same fonts);
// a null image where the build drew none.
QImage Dibujada(const QString &nombre);
// ... and at a size of Estiradas().
QImage Dibujada(const QString &nombre, const QSize &tamano);
}
