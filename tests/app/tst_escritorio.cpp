// The program on a real X desktop, with a window manager: what lives in the window manager
// (stacking, activation, minimising, the wheel, a close from outside) cannot be seen offscreen.
// Needs Xvfb, openbox, xdotool and xprop/xwininfo (Debian: xvfb openbox xdotool x11-utils);
// without them the test is skipped.
#include "Escritorio.h"

namespace {
// Places in the windows' client areas, in pixels.
const QPoint FondoMenu(20, 20);          // bare menu background
const QPoint FondoNavegador(140, 60);    // bare navigator background
const QPoint CajaRima71(244, 332);       // the middle of poem 71's box on the page
const QPoint PaginaSiguiente(21, 530);   // the page's next-page arrow
const QPoint PaginaAnterior(22, 490);    // and its previous-page arrow
}

class TstEscritorio : public QObject, Escritorio {
    Q_OBJECT
    quint32 menu_ = 0, nr_ = 0, visor_ = 0;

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
        const QString falta = herramientaQueFalta({"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"},
                                                  "xvfb openbox xdotool x11-utils");
        if (!falta.isEmpty())
            QSKIP(qPrintable(falta));
        // No speech service answers at the voice's address: reading aloud says why it cannot.
        qputenv("SPEECHD_ADDRESS", QFile::encodeName(QStringLiteral("unix_socket:") + carpeta_.filePath("nadie.sock")));
        arrancar(QStringLiteral(ORTAVEL_PROGRAMA));
        if (QTest::currentTestFailed())
            return;
        menu_ = buscar(TituloMenu);
        QVERIFY(menu_ != 0);
    }

    void cleanupTestCase() { terminar(); }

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
        // And with Alt+Tab (the click eight pixels away from the last: not a double click).
        clic(nr_, FondoNavegador + QPoint(0, 8));
        QVERIFY(esperar([&] { return enCima(nr_) && activa() == nr_; }));
        // The window manager cycles in the order windows had the focus: the program has done
        // with every focus change it was asked for (the page, which never takes the focus, is
        // offered it too) before the keys come.
        QVERIFY(alDia(menu_));
        QVERIFY(esperar([&] { return enCima(nr_) && activa() == nr_; }));
        const QList<quint32> sinLista = sueltas();
        xdotool({"key", "alt+Tab"});
        QVERIFY(esperar([&] { return enCima(menu_) && activa() == menu_; }));
        // The window manager's window list has gone.
        QVERIFY(esperar([&] { return sueltas() == sinLista; }));
    }

    void laRuedaNoMueveUnaRima()
    {
        // What poem 71 looks like on its first page and, through the arrow, on its second.
        // Each taken once the page is drawn: poem 7 shows on the way to 71, and a loaded machine
        // may draw a page in more than one go.
        const QByteArray antes = imagen(visor_);
        clic(nr_, CasillaNumero);
        xdotool({"type", "--delay", "80", "71"});
        QVERIFY(esperar([&] { return nombre(visor_) == QStringLiteral("Rima 71"); }));
        QByteArray primera, segunda;
        QVERIFY(dibujada(visor_, antes, primera));
        clic(visor_, PaginaSiguiente);
        QVERIFY(dibujada(visor_, primera, segunda));
        clic(visor_, PaginaAnterior);
        QVERIFY(esperar([&] { return imagen(visor_) == primera; }));
        // The wheel over the box turns nothing: the arrow after it shows the second page as ever.
        xdotool({"mousemove", "--sync", "--window", QString::number(visor_), QString::number(CajaRima71.x()),
                 QString::number(CajaRima71.y()), "click", "--repeat", "6", "--delay", "60", "5"});
        clic(visor_, PaginaSiguiente);
        QVERIFY(esperar([&] { return imagen(visor_) == segunda; }));
    }

    void elBotonDeLasRimasDevuelveLasVentanasMinimizadas()
    {
        for (quint32 w : {nr_, visor_})
            xdotool({"windowminimize", "--sync", QString::number(w)});
        QVERIFY(esperar([&] { return !aLaVista(nr_) && !aLaVista(visor_); }));
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        clic(menu_, BotonRimas);
        QVERIFY(esperar([&] { return deVuelta(nr_) && deVuelta(visor_); }));
        QVERIFY(esperar([&] { return encima(nr_, menu_) && encima(visor_, menu_); }));
    }

    void trasElAvisoDeLaVozLasRimasSiguenComoAntes()
    {
        clic(nr_, FondoNavegador);
        QVERIFY(esperar([&] { return activa() == nr_ && encima(nr_, menu_) && encima(visor_, menu_); }));
        const QList<quint32> antes = pila();
        // F5 where the focus is: the navigator says, in a window of its own, why it cannot read.
        xdotool({"key", "F5"});
        quint32 aviso = 0;
        QVERIFY(esperar([&] {
            aviso = activa();
            return aviso != 0 && !antes.contains(aviso) && pila().contains(aviso);
        }, 20000));
        QVERIFY(propiedad(aviso, "WM_NAME").contains(TituloMenu));
        xdotool({"key", "Return"});
        // Read, it leaves the windows as they stood, the navigator active and the menu behind.
        QVERIFY(esperar([&] { return !pila().contains(aviso) && activa() == nr_ && pila() == antes; }));
        // A click on the bare page hands the activation to the navigator, in front of the menu.
        clic(visor_, QPoint(30, 30));
        QVERIFY(esperar([&] { return activa() == nr_; }));
        QVERIFY(encima(visor_, menu_) && encima(nr_, menu_));
        // And the poem's own menu opens on a right click.
        auto visibles = [&] { return correr("xdotool", {"search", "--onlyvisible", "--classname", "ortavel"}).split('\n', Qt::SkipEmptyParts).size(); };
        const qsizetype ventanas = visibles();
        xdotool({"mousemove", "--sync", "--window", QString::number(visor_), QString::number(CajaRima71.x()),
                 QString::number(CajaRima71.y()), "click", "3"});
        QVERIFY(esperar([&] { return visibles() == ventanas + 1; }));
        xdotool({"key", "Escape"});
        QVERIFY(esperar([&] { return visibles() == ventanas; }));
    }

    void cerrarLaPaginaDesdeElGestorCierraElPar()
    {
        clic(nr_, Anhadir);
        const QByteArray lista = QByteArray("71") + QByteArray("95").repeated(9);
        QVERIFY(esperar([&] { return archivo("LstFav2.dat") == lista; }));
        cerrarDesdeElGestor(visor_);
        QVERIFY(esperar([&] { return pila() == QList<quint32>{menu_}; }));
        QCOMPARE(archivo("LstFav2.dat"), lista);
    }

    void introPulsaElBotonYCerrarElMenuTerminaElPrograma()
    {
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        QVERIFY(esperar([&] { return activa() == menu_; }));
        xdotool({"key", "Return"});  // the poem button kept the focus
        QVERIFY(esperar([&] { return pila().size() == 3; }));
        cerrarDesdeElGestor(menu_);
        QVERIFY(programa_.waitForFinished(Espera::Ms));
        QCOMPARE(programa_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_.exitCode(), 0);
    }
};

QTEST_MAIN(TstEscritorio)
#include "tst_escritorio.moc"
