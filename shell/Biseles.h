#pragma once
#include <QPainter>
#include <QRect>

// The two-pixel bevels of the classic desktop look, shared by image buttons and push buttons.
namespace Biseles {
void Hundido(QPainter &p, const QRect &r);  // sunken: light comes from below right
void Elevado(QPainter &p, const QRect &r);  // raised: light comes from above left
}
