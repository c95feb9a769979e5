#pragma once
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

// Every picture of the program is an SVG source in assets/, embedded as a Qt resource and drawn
// at its catalogued pixel size. The build draws each one once (tools/arte) and keeps it
// compressed; the program unpacks it when first asked for, so start-up renders no SVG and loads
// no font for its pictures.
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
// for a name that is not catalogued or whose source is missing. It is kept while anything holds
// it: a window asking again gets the same pixels.
QPixmap Imagen(const QString &nombre);

// The picture drawn stretched to `tamano` logical pixels, from its source, at the screen's
// pixel ratio: a stretched picture stays as sharp as one at its own size.
QPixmap Imagen(const QString &nombre, const QSize &tamano);

// Lets go the pictures that only the keeping of Imagen still holds (those of the windows that
// closed).
void Soltar();

// A large picture shown whole and drawn again only in part (a window's background, a page):
// painted straight from the build's compressed strips, only those a paint needs, so that none of
// it is kept unpacked between paints. At another pixel ratio, or where the build drew none, it
// keeps the picture from Imagen and paints that.
class Lamina {
public:
    explicit Lamina(const QString &nombre);
    const QString &Nombre() const { return nombre_; }
    // Paints it with its top-left corner at `donde`, only what falls inside `zona` (both in the
    // painter's coordinates).
    void Pintar(QPainter &p, const QPoint &donde, const QRect &zona) const;

private:
    QString nombre_;
    mutable QPixmap aparte_;
};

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
