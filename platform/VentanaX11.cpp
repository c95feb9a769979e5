#include "platform/VentanaX11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ORTAVEL_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace VentanaX11 {
void SinPropietario(QWidget *ventana)
{
#ifdef ORTAVEL_XCB
    // Only the X11 plugin itself: the offscreen one answers too, without a connection.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !ventana->windowHandle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    xcb_delete_property(c, xcb_window_t(ventana->winId()), XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
#else
    (void)ventana;
#endif
}
}
