#include "platform/VentanaX11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ORTAVEL_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace VentanaX11 {
#ifdef ORTAVEL_XCB
namespace {
// The program's connection to the X server; null off the X11 plugin (the offscreen one answers
// the native interface too, without a connection).
xcb_connection_t *conexion()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomo(xcb_connection_t *c, const char *nombre)
{
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}
}
#endif

void FueraDeLaBarra(QWidget *ventana)
{
#ifdef ORTAVEL_XCB
    xcb_connection_t *c = conexion();
    if (!c || !ventana->windowHandle())
        return;
    const auto w = xcb_window_t(ventana->winId());
    const xcb_atom_t estado = atomo(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> estados;
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, estado, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (r && r->format == 32 && r->type == XCB_ATOM_ATOM) {
        const auto *a = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
        estados.assign(a, a + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    for (const char *nombre : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atomo(c, nombre);
        bool esta = false;
        for (xcb_atom_t e : estados)
            esta = esta || e == a;
        if (!esta)
            estados.push_back(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, estado, XCB_ATOM_ATOM, 32, uint32_t(estados.size()),
                        estados.data());
    xcb_flush(c);
#else
    (void)ventana;
#endif
}

QMargins Marco(const QWidget *ventana)
{
#ifdef ORTAVEL_XCB
    xcb_connection_t *c = conexion();
    if (!c || !ventana->windowHandle() || !ventana->internalWinId())
        return {};
    static const xcb_atom_t extensiones = atomo(c, "_NET_FRAME_EXTENTS");
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(ventana->internalWinId()), extensiones, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QMargins m;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 16) {
        // left, right, top, bottom, in the screen's pixels
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
        const qreal escala = ventana->windowHandle()->devicePixelRatio();
        auto logicos = [escala](uint32_t n) { return int(std::ceil(qreal(n) / escala)); };
        m = QMargins(logicos(v[0]), logicos(v[2]), logicos(v[1]), logicos(v[3]));
    }
    std::free(r);
    return m;
#else
    (void)ventana;
    return {};
#endif
}
}
