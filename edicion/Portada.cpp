#include "edicion/Portada.h"
#include "assets/Arte.h"
#include "gallery/Album.h"

#include <QFont>
#include <QPainter>

namespace Edicion {
QImage Portada(const QString &titulo, const QString &autor)
{
    const QSize tamano(1200, 1800);
    QImage cubierta(tamano, QImage::Format_RGB32);
    cubierta.fill(QColor(252, 235, 216));
    QPainter p(&cubierta);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(74, 46, 22);
    p.setPen(QPen(tinta, 6));
    p.drawRect(QRect(50, 50, tamano.width() - 100, tamano.height() - 100));
    p.setPen(QPen(tinta, 2));
    p.drawRect(QRect(70, 70, tamano.width() - 140, tamano.height() - 140));

    const QImage retrato = Arte::DibujarSvg(Album::Foto(0), 2.0);
    if (!retrato.isNull()) {
        const QImage r = retrato.scaledToHeight(900, Qt::SmoothTransformation);
        p.drawImage(QPoint((tamano.width() - r.width()) / 2, 560), r);
    }
    QFont letra(QStringLiteral("EB Garamond"));
    letra.setPixelSize(120);
    p.setFont(letra);
    p.setPen(tinta);
    p.drawText(QRect(80, 160, tamano.width() - 160, 360), Qt::AlignCenter | Qt::TextWordWrap, titulo);
    letra.setPixelSize(80);
    letra.setItalic(true);
    p.setFont(letra);
    p.drawText(QRect(80, 1500, tamano.width() - 160, 160), Qt::AlignCenter, autor);
    return cubierta;
}
}
