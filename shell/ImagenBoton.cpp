#include "shell/ImagenBoton.h"
#include "assets/Arte.h"
#include "shell/Accesible.h"
#include "shell/Biseles.h"
#include "shell/Cursores.h"
#include "shell/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int AnchoMarco = 2;
}

ImagenBoton::ImagenBoton(QWidget *padre, const QString &imagen, int izquierdaTw, int arribaTw,
                         Tipo tipo)
    : QWidget(padre), imagen_(Arte::Imagen(imagen)), nombre_(imagen), tipo_(tipo)
{
    // Relative to the area inside the holder's border, where a panel has one.
    move(Twips::punto(izquierdaTw, arribaTw) + (padre ? padre->contentsRect().topLeft() : QPoint()));
    setCursor(Cursores::Mano());
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    ajustarTamano();
    // A screen reader presses it as a click would.
    Accesible::Boton(this, [this] { emit Click(); });
}

void ImagenBoton::Estirar(int anchoTw, int altoTw)
{
    estirada_ = true;
    tamanoEstirado_ = Twips::tamano(anchoTw, altoTw);
    // Drawn afresh at the stretched size rather than scaling the pixels of the other one.
    if (!nombre_.isEmpty())
        imagen_ = Arte::Imagen(nombre_, tamanoEstirado_);
    ajustarTamano();
}

void ImagenBoton::FijarMarco(int marco)
{
    marco = marco ? 1 : 0;
    if (marco == marco_)
        return;
    marco_ = marco;
    ajustarTamano();
    update();
}

void ImagenBoton::FijarImagen(const QPixmap &imagen)
{
    imagen_ = imagen;
    nombre_.clear();
    ajustarTamano();
    update();
}

void ImagenBoton::ajustarTamano()
{
    // The top-left corner stays put: an unstretched control grows by the frame.
    if (estirada_)
        setFixedSize(tamanoEstirado_);
    else
        setFixedSize(imagen_.deviceIndependentSize().toSize() +
                     QSize(2 * AnchoMarco, 2 * AnchoMarco) * marco_);
}

QRect ImagenBoton::RectImagen() const
{
    const int m = AnchoMarco * marco_;
    if (estirada_)
        return rect().adjusted(m, m, -m, -m);
    return QRect(QPoint(m, m), imagen_.deviceIndependentSize().toSize());
}

void ImagenBoton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(RectImagen(), imagen_);
    if (marco_)
        Biseles::Hundido(p, rect());
}

void ImagenBoton::mousePressEvent(QMouseEvent *e)
{
    // Any button shows the pressed look; the widget keeps the pointer until the release.
    if (tipo_ == Tipo::Pulsable)
        FijarMarco(1);
    e->accept();
}

void ImagenBoton::mouseReleaseEvent(QMouseEvent *e)
{
    const bool encima = rect().contains(e->position().toPoint());
    if (tipo_ == Tipo::Pulsable) {
        FijarMarco(0);
        repaint();  // the frame is gone before the action starts
    }
    if (e->button() == Qt::LeftButton && encima && e->buttons() == Qt::NoButton)
        emit Click();
    e->accept();
}

void ImagenBoton::mouseMoveEvent(QMouseEvent *e)
{
    emit MouseMove();
    e->accept();
}

void ImagenBoton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        if (!isEnabled() && tipo_ == Tipo::Pulsable)
            FijarMarco(0);
    }
    QWidget::changeEvent(e);
}
