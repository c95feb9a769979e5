#pragma once
// The two-pixel bevels as a user sees them: every side of both lines, to the last column and
// row of the control.
#include <QImage>
#include <QWidget>
#include <QtTest>

namespace Bisel {
struct Colores {
    QColor arribaFuera, abajoFuera, arribaDentro, abajoDentro;
};
inline const Colores Hundido{QColor(128, 128, 128), QColor(255, 255, 255), QColor(64, 64, 64), QColor(212, 208, 200)};
inline const Colores Elevado{QColor(255, 255, 255), QColor(64, 64, 64), QColor(228, 224, 216), QColor(128, 128, 128)};

// Checks the middle of each side of both lines and the bottom-right corners of `w` as drawn,
// in the screen's pixels: on a screen with larger pixels each line is as many rows thick.
inline void Comprobar(QWidget *w, const Colores &c)
{
    const QImage im = w->grab().toImage();
    const int e = qRound(im.devicePixelRatio());
    QCOMPARE(im.size(), w->size() * e);  // one pixel to the pixel
    const int r = im.width() - 1, b = im.height() - 1, mx = im.width() / 2, my = im.height() / 2;
    for (int k = 0; k < e; ++k) {
        const int fuera = k, dentro = e + k;  // rows or columns from the edge
        const struct {
            QPoint p;
            QColor color;
        } puntos[] = {
            {{mx, fuera}, c.arribaFuera},           {{fuera, my}, c.arribaFuera},
            {{mx, dentro}, c.arribaDentro},         {{dentro, my}, c.arribaDentro},
            {{mx, b - fuera}, c.abajoFuera},        {{r - fuera, my}, c.abajoFuera},
            {{r - fuera, b - fuera}, c.abajoFuera}, {{mx, b - dentro}, c.abajoDentro},
            {{r - dentro, my}, c.abajoDentro},      {{r - dentro, b - dentro}, c.abajoDentro},
        };
        for (const auto &p : puntos)
            QVERIFY2(im.pixelColor(p.p) == p.color,
                     qPrintable(QStringLiteral("%1,%2 of %3x%4 is %5, not %6")
                                    .arg(p.p.x()).arg(p.p.y()).arg(im.width()).arg(im.height())
                                    .arg(im.pixelColor(p.p).name(), p.color.name())));
    }
}
}
