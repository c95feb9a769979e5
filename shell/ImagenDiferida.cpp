#include "shell/ImagenDiferida.h"
#include "assets/Arte.h"

void ImagenDiferida::showEvent(QShowEvent *e)
{
    if (pixmap().isNull())
        setPixmap(Arte::Imagen(imagen_, size()));
    QLabel::showEvent(e);
}
