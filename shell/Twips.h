#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

// Places and sizes are kept in twips, as the windows were designed: 15 twips to the logical pixel.
namespace Twips {
constexpr int PorPixel = 15;
inline int aPixeles(int twips) { return qRound(twips / double(PorPixel)); }
// Pixels (whole or not) to whole twips, wide enough for any screen coordinate.
inline qint64 aTwips(qreal pixeles) { return qRound64(pixeles * PorPixel); }
inline QPoint punto(int x, int y) { return {aPixeles(x), aPixeles(y)}; }
inline QSize tamano(int ancho, int alto) { return {aPixeles(ancho), aPixeles(alto)}; }
inline QRect rect(int x, int y, int ancho, int alto)
{
    return {punto(x, y), tamano(ancho, alto)};
}
}
