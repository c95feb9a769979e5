#include "shell/CentrarForm.h"
#include "shell/VentanaSeccion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

void CentrarForm(QWidget *ventana)
{
    if (QScreen *pantalla = QGuiApplication::primaryScreen()) {
        QRect r = ventana->rect();
        r.moveCenter(pantalla->availableGeometry().center());
        ventana->move(r.topLeft());
    }
    // On a small screen, or one with larger pixels, the middle may put the title bar out of reach.
    VentanaSeccion::DentroDeLaPantalla(ventana);
}

void CentrarEtiqueta(QLabel *etiqueta, const QRect &caja)
{
    QRect r(QPoint(0, 0), etiqueta->sizeHint());
    r.moveCenter(caja.center());
    etiqueta->setGeometry(r);
}
