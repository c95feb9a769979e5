// The size of the reading text in the two readers and the documentation: the keys and the wheel
// change it, the next run keeps it, and the texts' positions (search hits, reading marks, the
// line at the top) do not move with it. The poem pages keep their own letters.
#include "../poems/Ventanas.h"
#include "Lector.h"
#include "gallery/FrmDocs.h"
#include "poems/FrmRimas.h"
#include "shell/Carpetas.h"
#include "shell/TamanoTexto.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include "shell/ImagenBoton.h"
#include <QScrollBar>
#include "shell/Ajustes.h"

namespace {
int pixeles(const QPlainTextEdit *c) { return c->font().pixelSize(); }

void rueda(QWidget *w, int delta, Qt::KeyboardModifiers mods)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void activa(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, Espera::Ms));
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

enum class Ventana { Leyendas, Celda, Docs };
}
Q_DECLARE_METATYPE(Ventana)

class TstTamano : public QObject {
    Q_OBJECT
    QTemporaryDir ajustes_;

    static void limpiar()
    {
        QFile::remove(Ajustes::Ruta());
        Ajustes::Olvidar();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ajustes_.path()));
        limpiar();
    }
    void cleanup() { limpiar(); }

    void lasTeclasYLaRuedaCambianElTamanoYSeGuarda_data()
    {
        QTest::addColumn<Ventana>("cual");
        QTest::newRow("legends") << Ventana::Leyendas;
        QTest::newRow("letters") << Ventana::Celda;
        QTest::newRow("documentation") << Ventana::Docs;
    }
    void lasTeclasYLaRuedaCambianElTamanoYSeGuarda()
    {
        QFETCH(Ventana, cual);
        Estado e;
        auto abrirVentana = [&]() -> std::unique_ptr<QWidget> {
            if (cual == Ventana::Docs)
                return std::make_unique<FrmDocs>();
            return abrir(e.mv, cual == Ventana::Leyendas ? Cual::Leyendas : Cual::Celda);
        };
        auto caja = [&](QWidget *w) -> QPlainTextEdit * {
            if (cual == Ventana::Docs)
                return static_cast<FrmDocs *>(w)->TxtDocs(0);
            return static_cast<WorkReader *>(w)->TxtUnidad;
        };
        int base = 0;
        {
            std::unique_ptr<QWidget> w = abrirVentana();
            activa(w.get());
            QPlainTextEdit *c = caja(w.get());
            base = pixeles(c);
            QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
            QVERIFY(pixeles(c) > base);
            QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(pixeles(c), base);
            QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
            QVERIFY(pixeles(c) < base);
            QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(pixeles(c), base);
            // The wheel with Ctrl: two notches up, and half a notch that makes no step yet.
            rueda(c->viewport(), 240, Qt::ControlModifier);
            rueda(c->viewport(), 60, Qt::ControlModifier);
            const int agrandada = pixeles(c);
            QVERIFY(agrandada > base);
            // Without Ctrl the wheel scrolls as before and leaves the letters alone.
            rueda(c->viewport(), -120, Qt::NoModifier);
            QCOMPARE(pixeles(c), agrandada);
            // No end either way: the limits hold.
            for (int k = 0; k < 30; ++k)
                QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(pixeles(c), int(std::lround(base * (1.0 + TamanoTexto::MaxPasos / 8.0))));
            for (int k = 0; k < 30; ++k)
                QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(pixeles(c), int(std::lround(base * (1.0 + TamanoTexto::MinPasos / 8.0))));
            QTest::keyClick(w.get(), Qt::Key_Equal, Qt::ControlModifier);
            QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
            QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        }
        // The next opening, as the next run, starts with the size kept.
        std::unique_ptr<QWidget> w = abrirVentana();
        QCOMPARE(pixeles(caja(w.get())), int(std::lround(base * 1.25)));
        if (cual == Ventana::Docs)
            for (int i = 1; i < FrmDocs::NumPaginas; ++i)
                QCOMPARE(pixeles(static_cast<FrmDocs *>(w.get())->TxtDocs(i)), pixeles(caja(w.get())));
    }

    void unAjusteDanadoNoSaleDeLosLimites()
    {
        QDir().mkpath(QFileInfo(Ajustes::Ruta()).absolutePath());
        QFile f(Ajustes::Ruta());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[TamanoTexto]\nFrmCelda=500\nFrmLeyendas=mucho\n");
        f.close();
        QCOMPARE(TamanoTexto::Guardados(QStringLiteral("FrmCelda")), TamanoTexto::MaxPasos);
        QCOMPARE(TamanoTexto::Guardados(QStringLiteral("FrmLeyendas")), 0);
    }

    void losAciertosYLasMarcasNoDependenDelTamano()
    {
        // The same search in a window at its own size and in one with large letters.
        auto aciertos = [](WorkReader &w) {
            QList<QPair<int, int>> vistos;
            w.TxtBuscar->setText(QStringLiteral("sierra"));
            for (int k = 0; k < 4; ++k) {
                w.ImgBuscar_Click();
                vistos << qMakePair(int(w.ObraActual) * 100 + w.UnidadActual, w.TxtUnidad->InicioSeleccion());
                if (k == 1)
                    w.Tamano()->Fijar(6);
            }
            return vistos;
        };
        Estado normal, grande;
        std::unique_ptr<WorkReader> a = abrir(normal.mv, Cual::Celda);
        std::unique_ptr<WorkReader> b = abrir(grande.mv, Cual::Celda);
        a->Tamano()->Fijar(0);
        const auto vistosA = aciertos(*a);
        b->Tamano()->Fijar(-2);
        const auto vistosB = aciertos(*b);
        QCOMPARE(vistosB, vistosA);
        a->Tamano()->Fijar(0);
        // The hit stays selected and in sight.
        QCOMPARE(b->TxtUnidad->LargoSeleccion(), 6);
        const QRect r = b->TxtUnidad->cursorRect();
        QVERIFY(b->TxtUnidad->viewport()->rect().contains(r.center()));

        QTest::mouseClick(a->OptMarcar, Qt::LeftButton);
        QTest::mouseClick(a->ImgMarcador, Qt::LeftButton);
        QTest::mouseClick(b->OptMarcar, Qt::LeftButton);
        QTest::mouseClick(b->ImgMarcador, Qt::LeftButton);
        QCOMPARE(leer(grande.ruta(QStringLiteral("MarLec1.dat"))), leer(normal.ruta(QStringLiteral("MarLec1.dat"))));
        QCOMPARE(leer(normal.ruta(QStringLiteral("MarLec1.dat"))).size(), 40);
    }

    void laLineaDeArribaSigueArriba()
    {
        Estado e;
        std::unique_ptr<WorkReader> w = abrir(e.mv, Cual::Leyendas);
        QPlainTextEdit *c = w->TxtUnidad;
        c->verticalScrollBar()->setValue(c->verticalScrollBar()->maximum() / 2);
        const int arriba = c->cursorForPosition(QPoint(0, 0)).position();
        QVERIFY(arriba > 0);
        for (int pasos : {4, 8, -3, 0}) {
            w->Tamano()->Fijar(pasos);
            const QTextBlock antes = c->document()->findBlock(arriba);
            const QTextBlock ahora = c->document()->findBlock(c->cursorForPosition(QPoint(0, 0)).position());
            QCOMPARE(ahora.blockNumber(), antes.blockNumber());
        }
    }

    void lasPaginasDeLasRimasNoCambian()
    {
        Ventanas v;
        FrmRimas *visor = v.visor();
        CajaRima *rima = visor->TxtRima(v.mv.RimaMostrada);
        QVERIFY(rima->isVisible());
        const QFont antes = rima->font();
        QTest::keyClick(rima, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(visor, Qt::Key_Plus, Qt::ControlModifier);
        rueda(rima->viewport(), 240, Qt::ControlModifier);
        QCOMPARE(rima->font(), antes);
    }
};

QTEST_MAIN(TstTamano)
#include "tst_tamano.moc"
