// The glossary's note on a real X desktop with a window manager: the note stands beside its word
// without taking the activation or changing the stacking of the program's windows, and goes
// with Escape or a click elsewhere. Needs Xvfb, openbox, xdotool and xprop/xwininfo (Debian:
// xvfb openbox xdotool x11-utils); without them the test is skipped.
#include "Escritorio.h"
#include "corpus/Glosario.h"
#include "platform/Fuentes.h"
#include "reader/CajaLectura.h"
#include "tests/reader/Lector.h"

#include <QTextBlock>

namespace {
// Where the first chapter of the first legend, as the legend window opens, has a word with an
// entry and a word without one, in the window's client area. Found by the same window laid out
// in this process (the same fonts and sizes as the program's on the desktop), so that a
// rewritten chapter moves the points with its words.
struct Lugares {
    QPoint palabra;  // the middle of the first word on the page that has an entry
    QString lema;    // its entry
    QPoint otra;     // the middle of a word with none
};

Lugares lugaresDeLaPagina()
{
    Lugares l;
    Fuentes::Sustituir();
    Estado e;
    const std::unique_ptr<WorkReader> w = abrir(e.mv, Cual::Leyendas);
    if (!QTest::qWaitForWindowExposed(w.get()))
        return l;
    CajaLectura *caja = w->TxtUnidad;
    const QRect vista = caja->viewport()->rect();
    auto centro = [&](int inicio, int largo) {
        QTextCursor c(caja->document());
        c.setPosition(inicio);
        const QRect a = caja->cursorRect(c);
        c.setPosition(inicio + largo);
        const QRect b = caja->cursorRect(c);
        // A word broken over two lines has no one middle.
        return b.top() == a.top() ? QPoint((a.left() + b.left()) / 2, a.center().y()) : QPoint(-1, -1);
    };
    for (QTextBlock b = caja->document()->begin(); b.isValid() && (l.lema.isEmpty() || l.otra.isNull()); b = b.next()) {
        const QString texto = b.text();
        if (l.lema.isEmpty())
            for (const Glosario::Hallazgo &h : Glosario::Buscar(texto)) {
                const QPoint p = centro(b.position() + h.inicio, h.largo);
                if (vista.adjusted(0, 0, 0, -20).contains(p)) {
                    l.palabra = caja->viewport()->mapTo(w.get(), p);
                    l.lema = Glosario::Entradas()[std::size_t(h.entrada)].lema;
                    break;
                }
            }
        // A word of four letters or more that no entry covers.
        static const QRegularExpression palabra(QStringLiteral("\\b\\w{4,}\\b"), QRegularExpression::UseUnicodePropertiesOption);
        for (auto it = palabra.globalMatch(texto); l.otra.isNull() && it.hasNext();) {
            const auto m = it.next();
            const QPoint p = centro(b.position() + int(m.capturedStart()), int(m.capturedLength()));
            if (!Glosario::En(texto, int(m.capturedStart()) + 1) && vista.contains(p))
                l.otra = caja->viewport()->mapTo(w.get(), p);
        }
    }
    return l;
}
}

class TstNotaEscritorio : public QObject, Escritorio {
    Q_OBJECT
    quint32 menu_ = 0, leyendas_ = 0;
    QPoint palabra_;  // the word asked about, in the legend window's client area
    QString tituloNota_;
    QPoint otra_;  // a word with no entry

    // The note's window while it is on the screen, else 0.
    quint32 nota()
    {
        const QString patron = QLatin1Char('^') + QRegularExpression::escape(tituloNota_) + QLatin1Char('$');
        const QStringList l = correr("xdotool", {"search", "--onlyvisible", "--name", patron}).split('\n', Qt::SkipEmptyParts);
        return l.isEmpty() ? 0 : l.first().toUInt();
    }
    // Double-clicks the word until its note is up: the window lays its text out after it maps.
    quint32 abrirNota()
    {
        quint32 n = 0;
        esperar([&] {
            // No --sync: the pointer may already stand there, and xdotool would wait for it to move.
            xdotool({"mousemove", "--window", QString::number(leyendas_), QString::number(palabra_.x()),
                     QString::number(palabra_.y()), "click", "--repeat", "2", "--delay", "60", "1"});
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
        const Lugares l = lugaresDeLaPagina();
        QVERIFY2(!l.lema.isEmpty(), "no word with an entry on the first page of the first legend");
        QVERIFY(!l.otra.isNull());
        palabra_ = l.palabra;
        tituloNota_ = QStringLiteral("Glosario: ") + l.lema;
        otra_ = l.otra;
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
        const QPoint palabra = QPoint(x.match(info).captured(1).toInt(), y.match(info).captured(1).toInt()) + palabra_;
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
        clic(leyendas_, otra_);  // a word of the chapter with no entry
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
