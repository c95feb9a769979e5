#include "shell/BotonGrafico.h"
#include "shell/Biseles.h"
#include "shell/Twips.h"

#include <QKeyEvent>
#include <QPainter>

BotonGrafico::BotonGrafico(QWidget *padre, int izquierdaTw, int arribaTw, int anchoTw, int altoTw)
    : QPushButton(padre)
{
    setGeometry(Twips::rect(izquierdaTw, arribaTw, anchoTw, altoTw));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void BotonGrafico::FijarImagen(const QPixmap &imagen)
{
    imagen_ = imagen;
    update();
}

void BotonGrafico::FijarColorFondo(const QColor &color)
{
    fondo_ = color;
    update();
}

void BotonGrafico::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), fondo_);
    const bool hundido = isDown();
    const QPoint desvio = hundido ? QPoint(1, 1) : QPoint(0, 0);
    if (!imagen_.isNull()) {
        const QSize tam = imagen_.deviceIndependentSize().toSize();
        QRect r(QPoint(0, 0), tam);
        r.moveCenter(rect().center() + QPoint(1, 1));
        p.drawPixmap(r.translated(desvio), imagen_);
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(rect().translated(desvio), Qt::AlignCenter, text());
    }
    if (hundido)
        Biseles::Hundido(p, rect());
    else
        Biseles::Elevado(p, rect());
    if (hasFocus()) {
        QPen punteado(Qt::black, 1, Qt::DotLine);
        p.setPen(punteado);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void BotonGrafico::mouseMoveEvent(QMouseEvent *e)
{
    emit MouseMove();
    QPushButton::mouseMoveEvent(e);
}

void BotonGrafico::focusInEvent(QFocusEvent *e)
{
    QPushButton::focusInEvent(e);
    emit GotFocus();
}

void BotonGrafico::keyPressEvent(QKeyEvent *e)
{
    // Enter, on the main keyboard or the keypad, presses the button that has the focus, as Space
    // does. (A plain push button outside a dialog ignores it.)
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!e->isAutoRepeat() && isEnabled())
            click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}
