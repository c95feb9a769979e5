#pragma once
#include <QImage>
#include <QWidget>

// What a widget paints of itself over nothing (no background, no children), shown or not.
inline QImage Pintado(QWidget *w)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), {});
    return img;
}
