#pragma once
#include "shell/Posiciones.h"

#include <QPlainTextEdit>

// The read-only box that holds one poem on the page. Positions are text offsets with CR and LF
// counted one each, as the poems' page offsets and the search use them. Its view moves only
// when the program places the caret or a selection.
class CajaRima : public QPlainTextEdit {
    Q_OBJECT
public:
    CajaRima(QWidget *padre, int rima);
    // A box for poem `rima` holding another text, to try a text in its place.
    CajaRima(QWidget *padre, int rima, const QString &texto);

    int Rima() const { return rima_; }
    // The poem exactly as stored, CR LF line breaks included.
    const QString &Texto() const { return texto_; }

    // An empty selection at offset n; the box scrolls the least that brings its line into view.
    void ColocarCursor(int offset);
    // Selects m characters from offset n, scrolling the same way.
    void Seleccionar(int offset, int largo);
    int InicioSeleccion() const;
    int LargoSeleccion() const;

    // The layout as a reader sees it, in display lines counted from 0.
    int TotalLineas() const;
    int LineasVisibles() const;
    int PrimeraLineaVisible() const;
    int LineaDe(int offset) const;

    // The poem's pages as this box shows them. With the font the pages were laid out for, the
    // poem's own: its page count and offsets. With any other font the lines break elsewhere and
    // the stored offsets would leave verses on no page: the box lays its pages out again, one
    // page every LineasVisibles lines, so that every line is on a page.
    bool EsLarga() const;
    int Paginas() const;
    // The offset whose line is the bottom line of page p (2..Paginas - 1).
    int Desplazamiento(int pagina) const;
    // Whether the font there is the one the pages were laid out for.
    static bool FuenteDeLasPaginas();
    static const QString FamiliaDeLasPaginas;

    static QFont Fuente();
    static const QColor Fondo;

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void Sujetar();
    // The text goes into the box's document when the box is first shown or asked about its
    // lines: of the 95 boxes a reader sees a few, and a filled document costs memory.
    void Llenar() const;

    int rima_;
    QString texto_;
    MapaPosiciones mapa_;
    // The view the box's own placing left; nothing else moves it.
    int vista_ = 0;
    bool desplazando_ = false;
    mutable bool lleno_ = false;
};
