#include "shell/Biseles.h"

namespace Biseles {
namespace {
void marco(QPainter &p, const QRect &r, QColor arribaFuera, QColor abajoFuera, QColor arribaDentro,
           QColor abajoDentro)
{
    // right() and bottom() are the last column and row themselves: the bevel ends on them.
    const QRect &f = r;
    const QRect d = f.adjusted(1, 1, -1, -1);
    auto lados = [&p](const QRect &q, QColor arriba, QColor abajo) {
        p.setPen(arriba);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(abajo);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    lados(f, arribaFuera, abajoFuera);
    lados(d, arribaDentro, abajoDentro);
    p.restore();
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
