#include "shell/Biseles.h"

namespace Biseles {
namespace {
void marco(QPainter &p, const QRect &r, QColor arribaFuera, QColor abajoFuera, QColor arribaDentro,
           QColor abajoDentro)
{
    // right() and bottom() are the last column and row themselves: the bevel ends on them. Each
    // line fills its row or column of pixels, which a one-pixel pen on a screen with larger
    // pixels would straddle.
    auto lados = [&p](const QRect &q, QColor arriba, QColor abajo) {
        p.fillRect(QRect(q.left(), q.top(), q.width(), 1), arriba);
        p.fillRect(QRect(q.left(), q.top(), 1, q.height()), arriba);
        p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), abajo);
        p.fillRect(QRect(q.right(), q.top(), 1, q.height()), abajo);
    };
    lados(r, arribaFuera, abajoFuera);
    lados(r.adjusted(1, 1, -1, -1), arribaDentro, abajoDentro);
}
}

void Hundido(QPainter &p, const QRect &r)
{
    marco(p, r, QColor(128, 128, 128), QColor(255, 255, 255), QColor(64, 64, 64), QColor(212, 208, 200));
}

void Elevado(QPainter &p, const QRect &r)
{
    marco(p, r, QColor(255, 255, 255), QColor(64, 64, 64), QColor(228, 224, 216), QColor(128, 128, 128));
}
}
