#include "shell/ImagenDiferida.h"

#include <QPaintEvent>
#include <QPainter>

void ImagenDiferida::showEvent(QShowEvent *e)
{
    if (!aSuTamano() && pixmap().isNull())
        setPixmap(Arte::Imagen(imagen_.Nombre(), size()));
    QLabel::showEvent(e);
}

void ImagenDiferida::paintEvent(QPaintEvent *e)
{
    if (!aSuTamano()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    imagen_.Pintar(p, QPoint(0, 0), e->rect());
}
