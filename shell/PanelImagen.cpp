#include "shell/PanelImagen.h"
#include "assets/Arte.h"
#include "shell/Biseles.h"
#include "shell/Twips.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Borde = 2;
}

PanelImagen::PanelImagen(QWidget *padre, const QString &imagen, int izquierdaTw, int arribaTw, Guarda guarda)
    : QWidget(padre), imagen_(imagen), guarda_(guarda)
{
    move(Twips::punto(izquierdaTw, arribaTw));
    setContentsMargins(Borde, Borde, Borde, Borde);
    setFixedSize(Arte::Tamano(imagen) + QSize(2 * Borde, 2 * Borde));
    // The picture and its border cover the panel: what lies beneath an opaque one is not drawn.
    setAttribute(Qt::WA_OpaquePaintEvent, Arte::Opaca(imagen));
}

void PanelImagen::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (guarda_ == Guarda::Entera) {
        if (entera_.isNull())
            entera_ = Arte::Imagen(imagen_.Nombre());
        p.drawPixmap(Borde, Borde, entera_);
    } else {
        imagen_.Pintar(p, QPoint(Borde, Borde), e->rect());
    }
    Biseles::Hundido(p, rect());
}

void PanelImagen::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        // The picture and its border look the same either way: a page whose arrows come and go
        // is not drawn again for it. Screen readers are still told.
#if QT_CONFIG(accessibility)
        QAccessible::State s;
        s.disabled = true;
        QAccessibleStateChangeEvent cambio(this, s);
        QAccessible::updateAccessibility(&cambio);
#endif
        return;
    }
    QWidget::changeEvent(e);
}

void PanelImagen::mousePressEvent(QMouseEvent *e)
{
    e->accept();  // an enabled panel keeps the pointer to itself
}
