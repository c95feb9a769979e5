// The program from end to end as a person uses it, on a real X desktop: the poems opened, a poem
// reached by typing its number and copied, a legend chapter copied, the navigator closed, and
// what reached the clipboard and the favourites file, byte for byte. Needs Xvfb, openbox,
// xdotool and xclip (Debian: xvfb openbox xdotool xclip); without them the test is skipped.
#include "Escritorio.h"
#include "corpus/ModLeyendas.h"
#include "corpus/ModLeyendas2.h"
#include "corpus/Textos.h"
#include "poems/Rimas.h"
#include "shell/Arranque.h"
#include "shell/ModVar.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");

QString mayusculas(QString t)
{
    for (QChar &c : t)
        c = c.toUpper();
    return t;
}
}

class TstRecorrido : public QObject, Escritorio {
    Q_OBJECT
    quint32 menu_ = 0, nr_ = 0, leyendas_ = 0;

    // The clipboard as another program reads it from the X server.
    QByteArray portapapeles() { return bytesDe("xclip", {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"}); }

private slots:
    void initTestCase()
    {
        const QString falta = herramientaQueFalta({"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xclip"},
                                                  "xvfb openbox xdotool x11-utils xclip");
        if (!falta.isEmpty())
            QSKIP(qPrintable(falta));
        arrancar(QStringLiteral(ORTAVEL_PROGRAMA));
        if (QTest::currentTestFailed())
            return;
        menu_ = buscar(TituloMenu);
        QVERIFY(menu_ != 0);
    }

    void cleanupTestCase() { terminar(); }

    void unaRimaTecleadaSeCopiaEntera()
    {
        clic(menu_, BotonRimas);
        nr_ = buscar(TituloNavegador);
        QVERIFY(nr_ != 0);
        QVERIFY(esperar([&] { return pila().size() == 3; }));
        clic(nr_, CasillaNumero);
        // The keys and the click reach the program in the order they were made.
        xdotool({"type", "--delay", "80", "07"});
        clic(nr_, CopiarRima);
        const QString esperado = Rimas::Titulo(7) + CRLF + CRLF + Rimas::Texto(7);
        QVERIFY(!Rimas::Texto(7).isEmpty());
        QVERIFY(esperar([&] { return portapapeles() == esperado.toUtf8(); }));
        // Kept among the favourites as well.
        clic(nr_, Anhadir);
        QVERIFY(esperar([&] { return archivo("LstFav2.dat") == QByteArray("7 ") + QByteArray("95").repeated(9); }));
    }

    void unCapituloDeLeyendaSeCopiaEntero()
    {
        xdotool({"windowactivate", "--sync", QString::number(menu_)});
        clic(menu_, BotonLeyendas);
        leyendas_ = buscar(TituloLeyendas);
        QVERIFY(leyendas_ != 0);
        clic(leyendas_, CapituloSiguiente);
        clic(leyendas_, CopiarCapitulo);

        // The first legend's second chapter, as the program's own tables hold it.
        ModVar mv;
        Arranque::LlenarRomanos(mv);
        ModLeyendas::CargarLeyendas(mv);
        ModLeyendas2::CargarLeyendas2(mv);
        QVERIFY(!mv.TextoLeyenda(1, 2).isEmpty());
        const QString esperado = mayusculas(Textos::TitulosLeyendas().at(0)) + CRLF + CRLF +
                                 QStringLiteral("Capítulo II      ") + CRLF + CRLF + mv.TextoLeyenda(1, 2);
        QVERIFY(esperar([&] { return portapapeles() == esperado.toUtf8(); }));
    }

    void cerrarElNavegadorDejaLaListaEnElArchivo()
    {
        xdotool({"windowactivate", "--sync", QString::number(nr_)});
        clic(nr_, Anhadir + QPoint(0, 2));  // the poem is already kept: nothing changes
        xdotool({"key", "--window", QString::number(nr_), "alt+F4"});
        QVERIFY(esperar([&] { return !pila().contains(nr_) && pila().size() == 2; }));
        QCOMPARE(archivo("LstFav2.dat"), QByteArray("7 ") + QByteArray("95").repeated(9));
        // And the program ends cleanly when its menu is closed.
        cerrarDesdeElGestor(menu_);
        QVERIFY(programa_.waitForFinished(Espera::Ms));
        QCOMPARE(programa_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_.exitCode(), 0);
    }
};

QTEST_MAIN(TstRecorrido)
#include "tst_recorrido.moc"
