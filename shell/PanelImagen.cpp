#include "shell/PanelImagen.h"
#include "assets/Arte.h"
#include "shell/Biseles.h"
#include "shell/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Borde = 2;
}

PanelImagen::PanelImagen(QWidget *padre, const QString &imagen, int izquierdaTw, int arribaTw)
    : QWidget(padre), nombre_(imagen)
{
    move(Twips::punto(izquierdaTw, arribaTw));
    setContentsMargins(Borde, Borde, Borde, Borde);
    setFixedSize(Arte::Tamano(imagen) + QSize(2 * Borde, 2 * Borde));
}

void PanelImagen::paintEvent(QPaintEvent *)
{
    if (imagen_.isNull())
        imagen_ = Arte::Imagen(nombre_);
    QPainter p(this);
    p.drawPixmap(Borde, Borde, imagen_);
    Biseles::Hundido(p, rect());
}

void PanelImagen::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(e);
}

void PanelImagen::mousePressEvent(QMouseEvent *e)
{
    e->accept();  // an enabled panel keeps the pointer to itself
}
