// The program on a real X desktop, with a window manager: what lives in the window manager
// (stacking, activation, minimising, the wheel, a close from outside) cannot be seen offscreen.
// Needs Xvfb, openbox, xdotool and xprop/xwininfo (Debian: xvfb openbox xdotool x11-utils);
// without them the test is skipped.
#include <QtTest>
#include <QProcess>
#include <QRegularExpression>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {
const QString TituloMenu = QStringLiteral("Obras de Ortavel");
const QString TituloNavegador = QStringLiteral("   Ortavel «RIMAS»");

// Places in the windows' client areas, in pixels.
const QPoint BotonRimas(160, 135);       // the menu's poem button
const QPoint FondoMenu(20, 20);          // bare menu background
const QPoint FondoNavegador(140, 60);    // bare navigator background
const QPoint CasillaNumero(70, 153);     // the navigator's number box
const QPoint Anhadir(80, 93);            // the navigator's add image
const QPoint CajaRima71(244, 332);       // the middle of poem 71's box on the page
const QPoint PaginaSiguiente(21, 530);   // the page's next-page arrow
}

class TstEscritorio : public QObject {
    Q_OBJECT
    QProcess xvfb_, openbox_, programa_;
    QString display_;
    QTemporaryDir carpeta_;
    xcb_connection_t *x_ = nullptr;
    quint32 menu_ = 0, nr_ = 0, visor_ = 0;

    QProcessEnvironment entorno() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }
    QString correr(const QString &programa, const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(entorno());
        p.start(programa, args);
        if (!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void xdotool(const QStringList &args) { correr(QStringLiteral("xdotool"), args); }
    void clic(quint32 ventana, QPoint p)
    {
        xdotool({"mousemove", "--sync", "--window", QString::number(ventana), QString::number(p.x()),
                 QString::number(p.y()), "click", "1"});
    }
    static bool esperar(const std::function<bool()> &cond, int ms = 10000)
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
    quint32 buscar(const QString &titulo)
    {
        const QString patron = QLatin1Char('^') + QRegularExpression::escape(titulo) + QLatin1Char('$');
        quint32 w = 0;
        esperar([&] {
            const QStringList l = correr("xdotool", {"search", "--onlyvisible", "--name", patron}).split('\n', Qt::SkipEmptyParts);
            w = l.isEmpty() ? 0 : l.first().toUInt();
            return w != 0;
        });
        return w;
    }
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
    // What the window shows, pixel for pixel.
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
    // What a task bar or a window list does to close a window: it asks the window manager.
    void cerrarDesdeElGestor(quint32 w)
    {
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = atomo("_NET_CLOSE_WINDOW");
        ev.data.data32[1] = 2;  // from a pager
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        xcb_send_event(x_, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&ev));
        xcb_flush(x_);
    }
    void abrirLasRimas()
    {
        clic(menu_, BotonRimas);
        nr_ = buscar(TituloNavegador);
        QVERIFY(nr_ != 0);
        // The page has no title: it is the one managed window left.
        QVERIFY(esperar([&] { return pila().size() == 3; }));
        for (quint32 w : pila())
            if (w != menu_ && w != nr_)
                visor_ = w;
        QVERIFY(esperar([&] { return aLaVista(visor_); }));
    }

private slots:
    void initTestCase()
    {
        for (const char *herramienta : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is missing: the window checks on a real desktop need "
                                                "Xvfb, openbox, xdotool and x11-utils (Debian: xvfb openbox "
                                                "xdotool x11-utils)").arg(QString::fromLatin1(herramienta))));
        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QVERIFY(xvfb_.waitForStarted());
        QVERIFY(esperar([&] { return xvfb_.canReadLine() || xvfb_.waitForReadyRead(100); }, 20000));
        display_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();
        x_ = xcb_connect(display_.toLatin1().constData(), nullptr);
        QVERIFY(x_ && !xcb_connection_has_error(x_));
        openbox_.setProcessEnvironment(entorno());
        openbox_.start("openbox", {});
        QVERIFY(openbox_.waitForStarted());
        QVERIFY(esperar([&] { return correr("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); }, 20000));

        // The program in a folder of its own, where it keeps its favourites.
        QVERIFY(QFile::copy(QStringLiteral(ORTAVEL_PROGRAMA), carpeta_.filePath("ortavel")));
        programa_.setProcessEnvironment(entorno());
        programa_.start(carpeta_.filePath("ortavel"), {});
        QVERIFY(programa_.waitForStarted());
        menu_ = buscar(TituloMenu);
        QVERIFY(menu_ != 0);
    }

    void cleanupTestCase()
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
    }

    void lasRimasSeAbrenJuntoAlMenuSinDuenno()
    {
        abrirLasRimas();
        for (quint32 w : {nr_, visor_}) {
            // Nobody's transient, so the window manager keeps them above no one; out of the task bar.
            QVERIFY(propiedad(w, "WM_TRANSIENT_FOR").contains("not found"));
            QVERIFY(propiedad(w, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
            QVERIFY(encima(w, menu_));
        }
    }

    void elMenuPasaDelanteAlActivarlo()
    {
        // The page covers the menu; a short poem's page is dragged out of the way.
        const QString antes = correr("xwininfo", {"-id", QString::number(visor_)});
        xdotool({"mousemove", "--sync", "--window", QString::number(visor_), "30", "30", "mousedown", "1",
                 "mousemove_relative", "--sync", "360", "0", "mouseup", "1"});
        QVERIFY(esperar([&] { return correr("xwininfo", {"-id", QString::number(visor_)}) != antes; }));
        // A click on the menu brings it in front of both poem windows.
        clic(menu_, FondoMenu);
        QVERIFY(esperar([&] { return enCima(menu_) && activa() == menu_; }));
        QVERIFY(encima(menu_, visor_) && encima(menu_, nr_));
        // Back to the navigator, then as the task bar does it.
        clic(nr_, FondoNavegador);
        QVERIFY(esperar([&] { return enCima(nr_) && activa() == nr_; }));
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        QVERIFY(esperar([&] { return enCima(menu_) && activa() == menu_; }));
        // And with Alt+Tab.
        QTest::qWait(600);  // not a double click
        clic(nr_, FondoNavegador + QPoint(0, 8));
        QVERIFY(esperar([&] { return enCima(nr_) && activa() == nr_; }));
        xdotool({"key", "alt+Tab"});
        QVERIFY(esperar([&] { return enCima(menu_) && activa() == menu_; }));
        QTest::qWait(300);  // the window manager's window list closes
    }

    void laRuedaNoMueveUnaRima()
    {
        clic(nr_, CasillaNumero);
        xdotool({"type", "--delay", "80", "71"});
        QTest::qWait(500);
        const QByteArray inicio = imagen(visor_);
        QVERIFY(!inicio.isEmpty());
        xdotool({"mousemove", "--sync", "--window", QString::number(visor_), QString::number(CajaRima71.x()),
                 QString::number(CajaRima71.y()), "click", "--repeat", "6", "--delay", "60", "5"});
        QTest::qWait(500);
        QVERIFY(imagen(visor_) == inicio);
        // The arrow does move it, so the picture taken sees the poem.
        clic(visor_, PaginaSiguiente);
        QVERIFY(esperar([&] { return imagen(visor_) != inicio; }));
    }

    void elBotonDeLasRimasDevuelveLasVentanasMinimizadas()
    {
        for (quint32 w : {nr_, visor_})
            xdotool({"windowminimize", "--sync", QString::number(w)});
        QVERIFY(esperar([&] { return !aLaVista(nr_) && !aLaVista(visor_); }));
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        clic(menu_, BotonRimas);
        QVERIFY(esperar([&] { return aLaVista(nr_) && aLaVista(visor_); }));
        QVERIFY(esperar([&] { return encima(nr_, menu_) && encima(visor_, menu_); }));
    }

    void cerrarLaPaginaDesdeElGestorCierraElPar()
    {
        clic(nr_, Anhadir);
        QTest::qWait(300);
        cerrarDesdeElGestor(visor_);
        QVERIFY(esperar([&] { return pila() == QList<quint32>{menu_}; }));
        QFile f(carpeta_.filePath("LstFav2.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("71") + QByteArray("95").repeated(9));
    }

    void introPulsaElBotonYCerrarElMenuTerminaElPrograma()
    {
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        QVERIFY(esperar([&] { return activa() == menu_; }));
        xdotool({"key", "Return"});  // the poem button kept the focus
        QVERIFY(esperar([&] { return pila().size() == 3; }));
        cerrarDesdeElGestor(menu_);
        QVERIFY(programa_.waitForFinished(10000));
        QCOMPARE(programa_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_.exitCode(), 0);
    }
};

QTEST_MAIN(TstEscritorio)
#include "tst_escritorio.moc"
