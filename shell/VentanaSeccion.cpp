#include "shell/VentanaSeccion.h"
#include "assets/Arte.h"
#include "platform/VentanaX11.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace VentanaSeccion {
namespace {
// The task-bar hint must be on the window before it is mapped; the show event comes just before.
// So does the place a window set itself in its constructor.
class FueraDeLaBarra : public QObject {
public:
    explicit FueraDeLaBarra(QWidget *ventana) : QObject(ventana) { ventana->installEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            auto *ventana = static_cast<QWidget *>(o);
            VentanaX11::FueraDeLaBarra(ventana);
            DentroDeLaPantalla(ventana);
        }
        return false;
    }
};

bool sinBorde(const QWidget *w) { return w->windowFlags().testFlag(Qt::FramelessWindowHint); }

QMargins marcoVisto(const QWidget *w)
{
    const QRect fuera = w->frameGeometry(), dentro = w->geometry();
    return {dentro.left() - fuera.left(), dentro.top() - fuera.top(), fuera.right() - dentro.right(),
            fuera.bottom() - dentro.bottom()};
}

// The window manager's border around a window. Before a window is first mapped nobody knows
// it: the border of another window with a title bar, already on the screen, stands in for it.
QMargins marco(const QWidget *ventana)
{
    if (sinBorde(ventana))
        return {};
    QList<const QWidget *> vistas;
    if (ventana->testAttribute(Qt::WA_Mapped))
        vistas << ventana;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != ventana && w->testAttribute(Qt::WA_Mapped) && !w->isMinimized() && !sinBorde(w))
            vistas << w;
    for (const QWidget *w : vistas) {
        QMargins m = VentanaX11::Marco(w);
        if (m.isNull())
            m = marcoVisto(w);
        if (!m.isNull())
            return m;
    }
    return {};
}

// The first position, at most the last one, that keeps a length inside [libre, libre + ancho).
int dentro(int pos, int largo, int libre, int ancho) { return std::max(libre, std::min(pos, libre + ancho - largo)); }
}

void DentroDeLaPantalla(QWidget *ventana)
{
    QScreen *pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect libre = pantalla->availableGeometry();
    const QMargins m = marco(ventana);
    // Set as the place of the window's inside: a place given to a window not yet mapped is
    // taken as that, whatever was meant.
    const QRect dentroDelMarco = ventana->geometry();
    const QRect fuera = dentroDelMarco.marginsAdded(m);
    const QPoint nueva(dentro(fuera.x(), fuera.width(), libre.x(), libre.width()),
                       dentro(fuera.y(), fuera.height(), libre.y(), libre.height()));
    if (nueva != fuera.topLeft())
        ventana->setGeometry(QRect(nueva + QPoint(m.left(), m.top()), dentroDelMarco.size()));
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
