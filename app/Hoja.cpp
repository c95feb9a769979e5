#include "app/Hoja.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace Hoja {
QFont Fuente(const char *familia, int pixeles, bool negrita)
{
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

void Pintar(QWidget *ventana, const QString &titulo)
{
    QPainter p(ventana);
    const QRect r = ventana->rect();
    p.fillRect(r, Papel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Marco, 2));
    p.drawRect(QRectF(r).adjusted(4, 4, -4, -4));
    p.setPen(QPen(Marco, 1));
    p.drawRect(QRectF(r).adjusted(8.5, 8.5, -8.5, -8.5));
    p.setPen(Tinta);
    p.setFont(Fuente("Comic Sans MS", 19, true));
    p.drawText(QRect(0, Twips::aPixeles(150), r.width(), Twips::aPixeles(450)), Qt::AlignCenter, titulo);
}

void Colocar(QWidget *ventana, bool derecha)
{
    if (QScreen *pantalla = QGuiApplication::primaryScreen()) {
        const QRect libre = pantalla->availableGeometry();
        const int x = derecha ? libre.right() - ventana->width() - 24 : libre.left() + 24;
        ventana->move(x, libre.top() + std::max(0, (libre.height() - ventana->height()) / 2));
    }
    VentanaSeccion::DentroDeLaPantalla(ventana);
}
}
