#include "shell/VentanaSeccion.h"
#include "platform/VentanaX11.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace VentanaSeccion {
namespace {
// Qt sets the owner hint each time the window is mapped, right after the show event; the hint
// is taken away once the show is done.
class SinPropietario : public QObject {
public:
    explicit SinPropietario(QWidget *ventana) : QObject(ventana) { ventana->installEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            QPointer<QWidget> ventana = static_cast<QWidget *>(o);
            QMetaObject::invokeMethod(this, [ventana] {
                if (ventana)
                    VentanaX11::SinPropietario(ventana);
            }, Qt::QueuedConnection);
        }
        return false;
    }
};
}

void Preparar(QWidget *ventana, Tipo tipo)
{
    const Qt::WindowFlags banderas =
        tipo == Tipo::Herramienta
            ? Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (ventana->parentWidget())
        ventana->setParent(nullptr, banderas);
    else
        ventana->setWindowFlags(banderas);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setAttribute(Qt::WA_ShowWithoutActivating, tipo == Tipo::SinBorde);
    if (!ventana->findChild<SinPropietario *>(QString(), Qt::FindDirectChildrenOnly))
        new SinPropietario(ventana);
}

void Traer(QWidget *ventana)
{
    // show() and raise() leave a minimised window where it is.
    if (ventana->isMinimized())
        ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    ventana->show();
    ventana->raise();
    if (!ventana->testAttribute(Qt::WA_ShowWithoutActivating))
        ventana->activateWindow();
}
}
