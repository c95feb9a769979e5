#include "reader/CajaLectura.h"
#include "shell/Paleta.h"

#include <QScrollBar>

#include <algorithm>

CajaLectura::CajaLectura(QWidget *padre) : QPlainTextEdit(padre)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The selection a search or a bookmark sets stays in sight while the list has the focus.
    setPalette(ConSeleccionVisible(palette()));
}

void CajaLectura::PonerTexto(const QString &texto)
{
    texto_ = texto;
    mapa_ = MapaPosiciones(texto_);
    setPlainText(texto_);
    QTextCursor c(document());
    c.setPosition(0);
    setTextCursor(c);
    verticalScrollBar()->setValue(0);
}

void CajaLectura::Seleccionar(int inicio, int largo)
{
    const int n = mapa_.longitud();
    const int desde = std::clamp(inicio, 0, n);
    // Counted wide: a bookmark or a caller may give any length, up to the largest int.
    const int hasta = int(std::clamp<qint64>(qint64(desde) + std::max(largo, 0), desde, n));
    QTextCursor c(document());
    c.setPosition(mapa_.aDocumento(desde));
    c.setPosition(mapa_.aDocumento(hasta), QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
}

int CajaLectura::InicioSeleccion() const
{
    return mapa_.aTexto(textCursor().selectionStart());
}

int CajaLectura::LargoSeleccion() const
{
    const QTextCursor c = textCursor();
    return mapa_.aTexto(c.selectionEnd()) - mapa_.aTexto(c.selectionStart());
}

void CajaLectura::focusInEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusInEvent(e);
    emit GotFocus();
}
