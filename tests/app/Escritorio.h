#pragma once
// The program on a real X desktop: its own Xvfb with openbox, the program started from a folder
// of its own, and the X tools that drive it (xdotool) and read the window manager (xprop).
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

// The windows as the X server names them, and places in their client areas, in pixels.
namespace {
const QString TituloMenu = QStringLiteral("Obras de Ortavel");
const QString TituloNavegador = QStringLiteral("   Ortavel «RIMAS»");
const QString TituloLeyendas = QStringLiteral("Obras de Ortavel - «LEYENDAS»");
const QPoint BotonRimas(160, 135);       // the menu's poem button
const QPoint BotonLeyendas(223, 135);    // the menu's legend button
const QPoint CasillaNumero(70, 153);     // the navigator's number box
const QPoint Anhadir(80, 93);            // the navigator's add image
const QPoint CopiarRima(21, 153);        // the navigator's copy image
const QPoint CapituloSiguiente(38, 336); // the legend window's next-chapter arrow
const QPoint CopiarCapitulo(37, 417);    // the legend window's chapter copy
}

class Escritorio {
public:
    QProcess xvfb_, openbox_, programa_;
    QString display_;
    QTemporaryDir carpeta_;
    xcb_connection_t *x_ = nullptr;

    // The first of the tools that is missing, as the skip message names it; empty when none is.
    static QString herramientaQueFalta(const QStringList &herramientas, const QString &paquetes)
    {
        for (const QString &h : herramientas)
            if (QStandardPaths::findExecutable(h).isEmpty())
                return QStringLiteral("%1 is missing: the checks on a real desktop need it (Debian: %2)").arg(h, paquetes);
        return QString();
    }

    // The tools that every test on the desktop needs, as herramientaQueFalta names the missing one.
    static QString faltaParaElEscritorio()
    {
        return herramientaQueFalta({"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"}, "xvfb openbox xdotool x11-utils");
    }

    // The X server and the window manager, then the program, with `ademas` in its environment
    // (QT_SCALE_FACTOR=2...); check QTest::currentTestFailed().
    void arrancar(const QString &programa, const QStringList &ademas = {})
    {
        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QVERIFY(xvfb_.waitForStarted(Espera::Ms));
        QVERIFY(esperar([&] { return xvfb_.canReadLine() || xvfb_.waitForReadyRead(100); }, Espera::Ms));
        display_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();
        x_ = xcb_connect(display_.toLatin1().constData(), nullptr);
        QVERIFY(x_ && !xcb_connection_has_error(x_));
        openbox_.setProcessEnvironment(entorno());
        openbox_.start("openbox", {});
        QVERIFY(openbox_.waitForStarted(Espera::Ms));
        QVERIFY(esperar([&] { return correr("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); }, Espera::Ms));

        // The program in a folder of its own, where it keeps its favourites.
        QVERIFY(QFile::copy(programa, carpeta_.filePath("ortavel")));
        QProcessEnvironment env = entorno();
        for (const QString &v : ademas)
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        programa_.setProcessEnvironment(env);
        // What the program says on its way out (a sanitizer's report, a fatal error) goes to the
        // test's own output, where a failure can be read.
        programa_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programa_.start(carpeta_.filePath("ortavel"), {});
        QVERIFY(programa_.waitForStarted(Espera::Ms));
    }

    // Everything started (arrancar), up to the menu on the screen: its window, 0 on a failure.
    quint32 arrancarHastaElMenu(const QString &programa, const QStringList &ademas = {})
    {
        arrancar(programa, ademas);
        return QTest::currentTestFailed() ? 0 : buscar(TituloMenu);
    }

    void terminar()
    {
        for (QProcess *p : {&programa_, &openbox_, &xvfb_})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished();
                }
            }
        if (x_)
            xcb_disconnect(x_);
        x_ = nullptr;
    }

    QByteArray archivo(const QString &nombre) const
    {
        QFile f(carpeta_.filePath(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QProcessEnvironment entorno() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }
    QString correr(const QString &programa, const QStringList &args) { return QString::fromUtf8(bytesDe(programa, args)); }
    // What a tool prints, byte for byte.
    QByteArray bytesDe(const QString &programa, const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(entorno());
        p.start(programa, args);
        if (!p.waitForFinished(Espera::Ms)) {
            p.kill();
            p.waitForFinished();
        }
        return p.readAllStandardOutput();
    }
    void xdotool(const QStringList &args) { correr(QStringLiteral("xdotool"), args); }
    void clic(quint32 ventana, QPoint p)
    {
        xdotool({"mousemove", "--sync", "--window", QString::number(ventana), QString::number(p.x()),
                 QString::number(p.y()), "click", "1"});
    }
    static bool esperar(const std::function<bool()> &cond, int ms = Espera::Ms)
    {
        QDeadlineTimer fin(ms);
        while (!cond()) {
            if (fin.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }
    static QList<quint32> ids(const QString &texto)
    {
        QList<quint32> l;
        static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
        for (const QRegularExpressionMatch &m : hex.globalMatch(texto))
            l << m.captured().toUInt(nullptr, 16);
        return l;
    }
    // The managed windows from the bottom of the stack to the top.
    QList<quint32> pila() { return ids(correr("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})); }
    quint32 activa()
    {
        const QList<quint32> l = ids(correr("xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
        return l.isEmpty() ? 0 : l.first();
    }
    QString propiedad(quint32 w, const char *nombre)
    {
        return correr("xprop", {"-id", QString::number(w), QString::fromLatin1(nombre)});
    }
    bool aLaVista(quint32 w)
    {
        return correr("xwininfo", {"-id", QString::number(w)}).contains("IsViewable") &&
               !propiedad(w, "_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN");
    }
    // Back on the screen after being minimised: mapped, and normal to the window manager. (Qt
    // restores a minimised window by merging its own hints into the window's _NET_WM_STATE as
    // it last read it, so a _NET_WM_STATE_HIDDEN that the window manager has just taken away
    // can be written back, stale, over a window in plain sight.)
    bool deVuelta(quint32 w)
    {
        return correr("xwininfo", {"-id", QString::number(w)}).contains("IsViewable") &&
               propiedad(w, "WM_STATE").contains("Normal");
    }
    // The window with that title, once it is mapped and the window manager has placed it.
    quint32 buscar(const QString &titulo)
    {
        const QString patron = QLatin1Char('^') + QRegularExpression::escape(titulo) + QLatin1Char('$');
        quint32 w = 0;
        esperar([&] {
            const QStringList l = correr("xdotool", {"search", "--onlyvisible", "--name", patron}).split('\n', Qt::SkipEmptyParts);
            w = l.isEmpty() ? 0 : l.first().toUInt();
            return w != 0 && propiedad(w, "WM_STATE").contains("Normal");
        });
        return w;
    }
    // A managed window's place on the screen with the window manager's frame around it.
    QRect conMarco(quint32 w)
    {
        const QString info = correr("xwininfo", {"-id", QString::number(w)});
        auto valor = [&info](const char *campo) {
            static const QRegularExpression numero(QStringLiteral("(-?\\d+)"));
            const int i = int(info.indexOf(QLatin1String(campo)));
            return i < 0 ? 0 : numero.match(info, i + int(std::strlen(campo))).captured(1).toInt();
        };
        QRect r(valor("Absolute upper-left X:"), valor("Absolute upper-left Y:"), valor("Width:"), valor("Height:"));
        // left, right, top, bottom
        const QList<int> m = [&] {
            QList<int> l;
            static const QRegularExpression n(QStringLiteral("\\d+"));
            const QString t = propiedad(w, "_NET_FRAME_EXTENTS").section(QLatin1Char('='), 1);
            for (const QRegularExpressionMatch &x : n.globalMatch(t))
                l << x.captured().toInt();
            return l;
        }();
        if (m.size() == 4)
            r.adjust(-m[0], -m[2], m[1], m[3]);
        return r;
    }
    // The window's name as window lists show it (UTF-8).
    QString nombre(quint32 w) { return propiedad(w, "_NET_WM_NAME").section(QLatin1Char('"'), 1, -2); }
        bool encima(quint32 arriba, quint32 abajo)
    {
        const QList<quint32> p = pila();
        return p.contains(arriba) && p.contains(abajo) && p.indexOf(arriba) > p.indexOf(abajo);
    }
    bool enCima(quint32 w)
    {
        const QList<quint32> p = pila();
        return !p.isEmpty() && p.last() == w;
    }
    // The windows in sight that the window manager does not manage: its own menus and lists.
    QList<quint32> sueltas()
    {
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        xcb_query_tree_reply_t *arbol = xcb_query_tree_reply(x_, xcb_query_tree(x_, raiz), nullptr);
        QList<quint32> l;
        if (!arbol)
            return l;
        const xcb_window_t *hijas = xcb_query_tree_children(arbol);
        for (int i = 0; i < xcb_query_tree_children_length(arbol); ++i) {
            xcb_get_window_attributes_reply_t *a =
                xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, hijas[i]), nullptr);
            if (a && a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE)
                l << hijas[i];
            std::free(a);
        }
        std::free(arbol);
        return l;
    }
    // What the window shows, pixel for pixel.
    // The window's picture once it is no longer `antes` and the program has drawn all it had to:
    // the same on both sides of a round trip to the program (alDia).
    bool dibujada(quint32 w, const QByteArray &antes, QByteArray &vista)
    {
        return esperar([&] {
            const QByteArray a = imagen(w);
            if (a.isEmpty() || a == antes || !alDia(w))
                return false;
            vista = imagen(w);
            return vista == a;
        });
    }
    QByteArray imagen(quint32 w)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, w), nullptr);
        if (!g)
            return {};
        xcb_get_image_reply_t *i = xcb_get_image_reply(
            x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, g->width, g->height, ~0u), nullptr);
        std::free(g);
        if (!i)
            return {};
        QByteArray b(reinterpret_cast<const char *>(xcb_get_image_data(i)), xcb_get_image_data_length(i));
        std::free(i);
        return b;
    }
    xcb_atom_t atomo(const char *nombre)
    {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, uint16_t(std::strlen(nombre)), nombre), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    // A client message of `tipo` about window `w`, its data left to fill.
    xcb_client_message_event_t mensaje(quint32 w, const char *tipo)
    {
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = atomo(tipo);
        return ev;
    }
    // Waits until the program has handled every event sent to it so far, focus changes it was
    // asked for included: a window manager's ping to one of its windows comes back only then.
    bool alDia(quint32 w)
    {
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const uint32_t mascara = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, raiz, XCB_CW_EVENT_MASK, &mascara);
        const xcb_atom_t ping = atomo("_NET_WM_PING");
        static uint32_t marca = 1;
        const uint32_t esta = ++marca;
        xcb_client_message_event_t ev = mensaje(w, "WM_PROTOCOLS");
        ev.data.data32[0] = ping;
        ev.data.data32[1] = esta;  // stands for the time stamp, and comes back with the answer
        ev.data.data32[2] = w;
        xcb_send_event(x_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
        xcb_flush(x_);
        return esperar([&] {
            while (xcb_generic_event_t *e = xcb_poll_for_event(x_)) {
                const bool es = (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                reinterpret_cast<xcb_client_message_event_t *>(e)->data.data32[0] == ping &&
                                reinterpret_cast<xcb_client_message_event_t *>(e)->data.data32[1] == esta;
                std::free(e);
                if (es)
                    return true;
            }
            return false;
        });
    }
    // What a task bar or a window list does to close a window: it asks the window manager.
    void cerrarDesdeElGestor(quint32 w)
    {
        xcb_client_message_event_t ev = mensaje(w, "_NET_CLOSE_WINDOW");
        ev.data.data32[1] = 2;  // from a pager
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        xcb_send_event(x_, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&ev));
        xcb_flush(x_);
    }
};
