// The glossary's note on a real X desktop with a window manager: the note stands beside its word
// without taking the activation or changing the stacking of the program's windows, and goes
// with Escape or a click elsewhere. Needs Xvfb, openbox, xdotool and xprop/xwininfo (Debian:
// xvfb openbox xdotool x11-utils); without them the test is skipped.
#include "Escritorio.h"

namespace {
// «majada» in the first chapter of the first legend, as the legend window opens, in its client area.
const QPoint Majada(323, 231);
const QString TituloNota = QStringLiteral("Glosario: majada");
}

class TstNotaEscritorio : public QObject, Escritorio {
    Q_OBJECT
    quint32 menu_ = 0, leyendas_ = 0;

    // The note's window while it is on the screen, else 0.
    quint32 nota()
    {
        const QString patron = QLatin1Char('^') + QRegularExpression::escape(TituloNota) + QLatin1Char('$');
        const QStringList l = correr("xdotool", {"search", "--onlyvisible", "--name", patron}).split('\n', Qt::SkipEmptyParts);
        return l.isEmpty() ? 0 : l.first().toUInt();
    }
    // Double-clicks the word until its note is up: the window lays its text out after it maps.
    quint32 abrirNota()
    {
        quint32 n = 0;
        esperar([&] {
            // No --sync: the pointer may already stand there, and xdotool would wait for it to move.
            xdotool({"mousemove", "--window", QString::number(leyendas_), QString::number(Majada.x()),
                     QString::number(Majada.y()), "click", "--repeat", "2", "--delay", "60", "1"});
            return esperar([&] { return (n = nota()) != 0; }, 2000);
        }, 20000);
        return n;
    }

private slots:
    void initTestCase()
    {
        const QString falta = faltaParaElEscritorio();
        if (!falta.isEmpty())
            QSKIP(qPrintable(falta));
        qputenv("SPEECHD_ADDRESS", QFile::encodeName(QStringLiteral("unix_socket:") + carpeta_.filePath("nadie.sock")));
        menu_ = arrancarHastaElMenu(QStringLiteral(ORTAVEL_PROGRAMA));
        QVERIFY(menu_ != 0);
        clic(menu_, BotonLeyendas);
        leyendas_ = buscar(TituloLeyendas);
        QVERIFY(leyendas_ != 0);
        QVERIFY(esperar([&] { return aLaVista(leyendas_) && activa() == leyendas_; }));
    }
    void cleanupTestCase() { terminar(); }

    void laNotaNoTocaLaPilaNiLaActivacion()
    {
        const QList<quint32> antes = pila();
        const quint32 n = abrirNota();
        QVERIFY2(n != 0, "no note beside the word");
        // A pop-up the window manager does not manage: not in its list, not activated.
        QVERIFY(correr("xwininfo", {"-id", QString::number(n)}).contains("Override Redirect State: yes"));
        QCOMPARE(pila(), antes);
        QCOMPARE(activa(), leyendas_);
        // Beside the word: just under it (or over it), where the word is on the screen.
        const QRect r = conMarco(n);
        const QString info = correr("xwininfo", {"-id", QString::number(leyendas_)});
        static const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")), y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
        const QPoint palabra = QPoint(x.match(info).captured(1).toInt(), y.match(info).captured(1).toInt()) + Majada;
        QVERIFY2(std::abs(r.top() - palabra.y()) < 40 || std::abs(r.bottom() - palabra.y()) < 40,
                 qPrintable(QStringLiteral("note at %1, word at %2").arg(r.top()).arg(palabra.y())));

        // Escape closes the note, and leaves the window where it was.
        xdotool({"key", "--window", QString::number(leyendas_), "Escape"});
        QVERIFY(esperar([&] { return nota() == 0; }));
        QVERIFY(aLaVista(leyendas_));
        QCOMPARE(pila(), antes);
        QCOMPARE(activa(), leyendas_);
    }

    void unClicEnLaPaginaCierraLaNota()
    {
        QVERIFY(abrirNota() != 0);
        clic(leyendas_, Majada - QPoint(0, 200));  // a word of the chapter with no entry
        QVERIFY(esperar([&] { return nota() == 0; }));
        QCOMPARE(activa(), leyendas_);
    }

    void elMenuActivadoPasaDelanteYLaNotaSeVa()
    {
        QVERIFY(abrirNota() != 0);
        // As a task bar activates a window: the note stands in nobody's way.
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        QVERIFY(esperar([&] { return enCima(menu_) && activa() == menu_; }));
        QVERIFY(esperar([&] { return nota() == 0; }));
    }
};

QTEST_MAIN(TstNotaEscritorio)
#include "tst_notaescritorio.moc"
