#include "shell/CentrarForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentrarForm(QWidget *ventana)
{
    if (QScreen *pantalla = QGuiApplication::primaryScreen()) {
        QRect r = ventana->rect();
        r.moveCenter(pantalla->availableGeometry().center());
        ventana->move(r.topLeft());
    }
}
