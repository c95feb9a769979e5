// The program on a real X desktop whose pixels are twice as large (QT_SCALE_FACTOR=2 on a
// 1280 x 1024 screen, so 640 x 512 to the program): every window opens where its title bar and
// its top-left corner can be reached, the poem page has a name, and the desktop's keys close
// windows and end the program. Needs Xvfb, openbox, xdotool and xprop/xwininfo (Debian: xvfb
// openbox xdotool x11-utils); without them the test is skipped.
#include "Escritorio.h"

namespace {
constexpr int Escala = 2;
const QRect Pantalla(0, 0, 1280, 1024);
// The menu's buttons, at the program's own pixels.
const QPoint BotonCartas(289, 135);
const QPoint BotonTextos(353, 135);
const QPoint BotonFotos(159, 199);
const QPoint BotonInfo(348, 50);
}

class TstPantalla : public QObject, Escritorio {
    Q_OBJECT
    quint32 menu_ = 0;

    // What the window manager manages beyond the menu, once `cuantas` windows are there.
    QList<quint32> nuevas(int cuantas)
    {
        QList<quint32> l;
        if (!esperar([&] {
                l = pila();
                l.removeAll(menu_);
                return l.size() == cuantas;
            }))
            return {};
        return l;
    }

    // On the screen as far as it fits, and from its top-left corner where it does not.
    void comprobarEnLaPantalla(quint32 w)
    {
        const QRect r = conMarco(w);
        const QString que = QStringLiteral("%1 at %2,%3 %4x%5").arg(nombre(w)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        QVERIFY2(r.left() >= Pantalla.left() && r.top() >= Pantalla.top(), qPrintable(que));
        if (r.width() <= Pantalla.width())
            QVERIFY2(r.right() <= Pantalla.right(), qPrintable(que));
        if (r.height() <= Pantalla.height())
            QVERIFY2(r.bottom() <= Pantalla.bottom(), qPrintable(que));
    }

private slots:
    void initTestCase()
    {
        const QString falta = faltaParaElEscritorio();
        if (!falta.isEmpty())
            QSKIP(qPrintable(falta));
        menu_ = arrancarHastaElMenu(QStringLiteral(ORTAVEL_PROGRAMA), {QStringLiteral("QT_SCALE_FACTOR=%1").arg(Escala)});
        QVERIFY(menu_ != 0);
    }

    void cleanupTestCase() { terminar(); }

    void cadaVentanaSeAbreDentroDeLaPantallaYControlWLaCierra_data()
    {
        QTest::addColumn<QPoint>("boton");
        QTest::addColumn<int>("ventanas");  // that the button opens
        QTest::newRow("legends") << BotonLeyendas << 1;
        QTest::newRow("letters") << BotonCartas << 1;
        QTest::newRow("documentation") << BotonTextos << 1;
        QTest::newRow("credits") << BotonInfo << 1;
        QTest::newRow("poems: the navigator and the page") << BotonRimas << 2;
        QTest::newRow("photographs: the navigator and the frame") << BotonFotos << 2;
    }
    void cadaVentanaSeAbreDentroDeLaPantallaYControlWLaCierra()
    {
        QFETCH(QPoint, boton);
        QFETCH(int, ventanas);
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        QVERIFY(esperar([&] { return activa() == menu_; }));
        clic(menu_, boton * Escala);
        const QList<quint32> abiertas = nuevas(ventanas);
        QCOMPARE(abiertas.size(), ventanas);
        for (quint32 w : abiertas) {
            QVERIFY(esperar([&] { return aLaVista(w); }));
            comprobarEnLaPantalla(w);
        }
        // The window in front is the one the button opened (the navigator of a pair).
        quint32 delante = 0;
        QVERIFY(esperar([&] { return abiertas.contains(delante = activa()); }));
        xdotool({"key", "ctrl+w"});
        QVERIFY(esperar([&] { return pila() == QList<quint32>{menu_}; }));
        // The album gives the menu back as it closes.
        QVERIFY(esperar([&] { return aLaVista(menu_); }));
    }

    void laBusquedaDentroDeLaPantallaYEscapeLaCierra()
    {
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        QVERIFY(esperar([&] { return activa() == menu_; }));
        xdotool({"key", "ctrl+f"});
        const QList<quint32> l = nuevas(1);
        QCOMPARE(l.size(), 1);
        QVERIFY(esperar([&] { return activa() == l.first(); }));
        comprobarEnLaPantalla(l.first());
        xdotool({"key", "Escape"});
        QVERIFY(esperar([&] { return pila() == QList<quint32>{menu_}; }));
    }

    void laPaginaSeLlamaComoSuRima()
    {
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        QVERIFY(esperar([&] { return activa() == menu_; }));
        clic(menu_, BotonRimas * Escala);
        const quint32 nr = buscar(TituloNavegador);
        QVERIFY(nr != 0);
        const QList<quint32> l = nuevas(2);
        QCOMPARE(l.size(), 2);
        const quint32 pagina = l.first() == nr ? l.last() : l.first();
        QVERIFY(esperar([&] { return nombre(pagina) == QStringLiteral("Dedicatoria «a Oralda»"); }));
        QVERIFY(esperar([&] { return activa() == nr; }));
        clic(nr, CasillaNumero * Escala);
        xdotool({"type", "--delay", "80", "07"});
        QVERIFY(esperar([&] { return nombre(pagina) == QStringLiteral("Rima 7"); }));
    }

    void controlQTerminaElProgramaDesdeCualquierVentana()
    {
        // The poem navigator is in front.
        xdotool({"key", "ctrl+q"});
        QVERIFY(programa_.waitForFinished(Espera::Ms));
        QCOMPARE(programa_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_.exitCode(), 0);
    }
};

QTEST_MAIN(TstPantalla)
#include "tst_pantalla.moc"
