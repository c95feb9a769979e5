#include "poems/CajaRima.h"
#include "poems/Rimas.h"
#include "shell/Twips.h"
#include "shell/Paleta.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

const QColor CajaRima::Fondo(252, 166, 90);

namespace {
constexpr int Margen = 2;          // between the box's edge and its text, in pixels
constexpr int PasoTabulador = 40;  // pixels between tab stops
}

const QString CajaRima::FamiliaDeLasPaginas = QStringLiteral("Comic Neue");

bool CajaRima::FuenteDeLasPaginas()
{
    static const bool es = [] {
        const QFontInfo f(Fuente());
        return f.family() == FamiliaDeLasPaginas && f.bold() && f.pixelSize() == 15;
    }();
    return es;
}

bool CajaRima::EsLarga() const
{
    return Rimas::EsLarga(rima_) || (!FuenteDeLasPaginas() && Paginas() > 1);
}

int CajaRima::Paginas() const
{
    if (FuenteDeLasPaginas())
        return Rimas::Paginas(rima_);
    // Every block laid out, not only those in sight: with this font a verse may take two lines.
    Llenar();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (b.layout()->lineCount() == 0)
            document()->documentLayout()->blockBoundingRect(b);
    // The last page shows the end of the text, the empty line after its last line break
    // included: the pages before it take every line above that.
    const int total = TotalLineas();
    const int v = std::max(1, LineasVisibles());
    const int conTexto = total - (texto_.endsWith(QStringLiteral("\r\n")) ? 1 : 0);
    return conTexto <= v ? 1 : (total + v - 1) / v;
}

int CajaRima::Desplazamiento(int pagina) const
{
    if (FuenteDeLasPaginas())
        return Rimas::Desplazamiento(rima_, pagina);
    if (pagina < 2 || pagina >= Paginas())
        return 0;
    // The first character of the page's bottom line.
    const int linea = pagina * LineasVisibles() - 1;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int primera = b.firstLineNumber(), cuantas = b.layout()->lineCount();
        if (linea >= primera && linea < primera + cuantas)
            return mapa_.aTexto(b.position() + b.layout()->lineAt(linea - primera).textStart());
    }
    return int(texto_.size());
}

QFont CajaRima::Fuente()
{
    // Comic Sans MS, 11.25 points bold at 96 dots per inch: 15 pixels, whatever the screen says,
    // so that every poem breaks its lines the way its pages were measured.
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(15);
    f.setBold(true);
    return f;
}

CajaRima::CajaRima(QWidget *padre, int rima) : CajaRima(padre, rima, Rimas::Texto(rima)) {}

CajaRima::CajaRima(QWidget *padre, int rima, const QString &texto)
    : QPlainTextEdit(padre), rima_(rima), texto_(texto), mapa_(texto_)
{
    const Rimas::Caja c = Rimas::CajaDe(rima);
    setGeometry(Twips::rect(c.izquierda, c.arriba, c.ancho, c.alto));
    setFrameShape(QFrame::NoFrame);
    // A screen reader names the box by its poem.
    setAccessibleName(Rimas::Titulo(rima));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(Fuente());
    setTabStopDistance(PasoTabulador);
    document()->setDocumentMargin(Margen);
    viewport()->setCursor(Qt::ArrowCursor);

    QPalette pal = palette();
    pal.setColor(QPalette::Base, Fondo);
    pal.setColor(QPalette::Text, Qt::black);
    // The selection stays highlighted while the focus is in the navigator.
    setPalette(ConSeleccionVisible(pal));

    // Whole lines only: the box ends below its last whole line, so no sliver of the next page's
    // first line shows under the page's bottom line.
    const int linea = QFontMetrics(Fuente()).lineSpacing();
    const int sobra = height() - (LineasVisibles() * linea + Margen);
    if (sobra > 0) {
        setViewportMargins(0, 0, 0, sobra);
        setAutoFillBackground(true);
        QPalette fondo = palette();
        fondo.setColor(QPalette::Window, Fondo);
        setPalette(fondo);
    } else {
        // The text's own area covers the box: the page beneath is not drawn.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    hide();
}

// The box has no scroll bars and is paged by the page arrows alone: whatever else would move its
// view (the wheel, PageDown, Ctrl+End, the arrow keys, a selection dragged past its edge, each
// handled by the text box's own code) finds it put back before anything is drawn, so the page
// counter always tells what the reader sees.
void CajaRima::wheelEvent(QWheelEvent *e)
{
    e->accept();  // turns nothing, and goes no further
}

bool CajaRima::event(QEvent *e)
{
    const bool r = QPlainTextEdit::event(e);
    Sujetar();
    return r;
}

bool CajaRima::viewportEvent(QEvent *e)
{
    const bool r = QPlainTextEdit::viewportEvent(e);
    Sujetar();
    return r;
}

void CajaRima::Llenar() const
{
    if (lleno_)
        return;
    lleno_ = true;
    auto *caja = const_cast<CajaRima *>(this);
    caja->setPlainText(texto_);
    // The lines keep their shaped glyphs once laid out, instead of shaping them again each time
    // the box is drawn; laid out again to take it.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
    document()->markContentsDirty(0, document()->characterCount());
    caja->Sujetar();
}

void CajaRima::showEvent(QShowEvent *e)
{
    Llenar();
    QPlainTextEdit::showEvent(e);
}

void CajaRima::Sujetar()
{
    if (desplazando_)
        return;
    if (verticalScrollBar()->value() != vista_)
        verticalScrollBar()->setValue(vista_);
    if (horizontalScrollBar()->value() != 0)
        horizontalScrollBar()->setValue(0);
}

void CajaRima::ColocarCursor(int offset)
{
    Seleccionar(offset, 0);
}

void CajaRima::Seleccionar(int offset, int largo)
{
    Llenar();
    QTextCursor c(document());
    c.setPosition(mapa_.aDocumento(offset));
    c.setPosition(mapa_.aDocumento(offset + largo), QTextCursor::KeepAnchor);
    desplazando_ = true;
    setTextCursor(c);
    ensureCursorVisible();
    desplazando_ = false;
    vista_ = verticalScrollBar()->value();
}

int CajaRima::InicioSeleccion() const
{
    Llenar();
    return mapa_.aTexto(textCursor().selectionStart());
}

int CajaRima::LargoSeleccion() const
{
    Llenar();
    return mapa_.aTexto(textCursor().selectionEnd()) - InicioSeleccion();
}

int CajaRima::TotalLineas() const
{
    Llenar();
    const QTextBlock ultimo = document()->lastBlock();
    return ultimo.firstLineNumber() + qMax(1, ultimo.layout()->lineCount());
}

int CajaRima::LineasVisibles() const
{
    // As the box scrolls: the caret's line is brought to the bottom with as many whole lines
    // above it as the box's height holds (there is no frame: the viewport is the whole box).
    return height() / QFontMetrics(Fuente()).lineSpacing();
}

int CajaRima::PrimeraLineaVisible() const
{
    Llenar();
    return verticalScrollBar()->value();
}

int CajaRima::LineaDe(int offset) const
{
    Llenar();
    const int pos = mapa_.aDocumento(offset);
    const QTextBlock b = document()->findBlock(pos);
    const QTextLine l = b.layout()->lineForTextPosition(pos - b.position());
    return b.firstLineNumber() + (l.isValid() ? l.lineNumber() : 0);
}
