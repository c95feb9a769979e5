#include "shell/VentanaSeccion.h"

#include <QWidget>

namespace VentanaSeccion {
void Traer(QWidget *ventana)
{
    // show() and raise() leave a minimised window where it is.
    if (ventana->isMinimized())
        ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}
}
