#include "shell/Cursores.h"
#include "assets/Arte.h"

namespace Cursores {
namespace {
QCursor hacer(const char *nombre, Punto punta)
{
    const QPixmap pix = Arte::Imagen(QString::fromLatin1(nombre));
    if (pix.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(pix, punta.x, punta.y);
}
}

QCursor Mano() { return hacer("cursores/mano", PuntaMano); }
QCursor FlechaAzul() { return hacer("cursores/flecha_azul", PuntaFlecha); }
QCursor Mover() { return hacer("cursores/mover", PuntaMover); }
}
