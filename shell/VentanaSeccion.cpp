#include "shell/VentanaSeccion.h"
#include "assets/Arte.h"
#include "platform/VentanaX11.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace VentanaSeccion {
namespace {
// The task-bar hint must be on the window before it is mapped; the show event comes just before.
class FueraDeLaBarra : public QObject {
public:
    explicit FueraDeLaBarra(QWidget *ventana) : QObject(ventana) { ventana->installEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            VentanaX11::FueraDeLaBarra(static_cast<QWidget *>(o));
        return false;
    }
};
}

void Preparar(QWidget *ventana, Tipo tipo)
{
    // An ordinary window, not Qt::Tool: on X11 a tool window is a "utility" window of the
    // program's window group, made the transient of the program's hidden leader window, and
    // window managers keep such windows above the program's others (openbox above the whole
    // group), so the menu could never come in front. Only the task-bar entry is taken away.
    const Qt::WindowFlags banderas =
        tipo == Tipo::Herramienta
            ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            : Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (ventana->parentWidget())
        ventana->setParent(nullptr, banderas);
    else
        ventana->setWindowFlags(banderas);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setAttribute(Qt::WA_ShowWithoutActivating, tipo == Tipo::SinBorde);
    if (!ventana->findChild<FueraDeLaBarra *>(QString(), Qt::FindDirectChildrenOnly)) {
        new FueraDeLaBarra(ventana);
        // The pictures only the closed window showed are let go once all of it is gone.
        QObject::connect(ventana, &QObject::destroyed, [] {
            if (QCoreApplication::instance())
                QTimer::singleShot(0, QCoreApplication::instance(), &Arte::Soltar);
        });
    }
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
