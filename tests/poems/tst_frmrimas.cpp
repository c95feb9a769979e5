#include "Ventanas.h"
#include "poems/MaquetaRimas.h"
#include "poems/Rimas.h"
#include "shell/ImagenBoton.h"
#include "shell/PanelImagen.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>

namespace {
// On the page, not merely shown: a widget its holder leaves no room for is on no screen.
bool aLaVista(const QWidget *w) { return w->isVisible() && !w->visibleRegion().isEmpty(); }
}

class TstFrmRimas : public QObject {
    Q_OBJECT
private slots:
    void laPaginaEsUnaVentanaSinBordeDelTamanoDeLaHoja()
    {
        Ventanas v;
        QCOMPARE(v.visor()->size(), QSize(421, 584));
        QVERIFY(v.visor()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(v.visor()->parentWidget(), nullptr);
        QCOMPARE(v.visor()->windowType(), Qt::Window);
        QVERIFY(v.visor()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(v.visor()->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(v.visor()->PicFondo()->size(), QSize(421, 584));
        QCOMPARE(v.visor()->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(v.visor()->TxtRima(4)->geometry(), QRect(72, 240, 297, 97));
        QCOMPARE(v.visor()->TxtRima(8)->geometry(), QRect(64, 200, 305, 201));
        QCOMPARE(v.visor()->TxtRima(71)->geometry(), QRect(128, 120, 233, 425));
    }

    void elTituloDeCadaRima()
    {
        Ventanas v;
        QCOMPARE(v.visor()->LblNumRima()->text(), QStringLiteral("a Oralda"));
        QCOMPARE(v.rimaVisible(), 0);
        v.mv.RimaActual = 7;
        v.visor()->Mostrar();
        QCOMPARE(v.visor()->LblNumRima()->text(), QStringLiteral("7"));
        QCOMPARE(v.rimaVisible(), 7);
        QCOMPARE(v.mv.RimaMostrada, qint16(7));
    }

    void unaRimaDeDosPaginasVaAlFinalYVuelve()
    {
        Ventanas v;
        v.mv.RimaActual = 5;
        v.visor()->Mostrar();
        CajaRima *caja = v.visor()->TxtRima(5);
        QVERIFY(aLaVista(v.visor()->ImgPagSig()));
        QCOMPARE(caja->PrimeraLineaVisible(), 0);
        v.visor()->ImgPagSig_Click();
        const int abajo = caja->PrimeraLineaVisible();
        QCOMPARE(abajo, caja->TotalLineas() - caja->LineasVisibles());
        v.visor()->ImgPagSig_Click();
        QCOMPARE(caja->PrimeraLineaVisible(), abajo);
        v.visor()->ImgPagAnt_Click();
        QCOMPARE(caja->PrimeraLineaVisible(), 0);
        v.visor()->ImgPagAnt_Click();
        QCOMPARE(caja->PrimeraLineaVisible(), 0);
    }

    void laRima71SeLeeEnSeisPaginas()
    {
        Ventanas v;
        v.mv.RimaActual = 71;
        v.visor()->Mostrar();
        CajaRima *caja = v.visor()->TxtRima(71);
        const int lineas = caja->LineasVisibles();
        v.visor()->ImgPagAnt_Click();
        QCOMPARE(v.mv.PaginaActual, qint16(1));
        for (int p = 2; p <= 6; ++p) {
            v.visor()->ImgPagSig_Click();
            QCOMPARE(v.mv.PaginaActual, qint16(p));
            QCOMPARE(caja->PrimeraLineaVisible(), (p - 1) * lineas);
        }
        v.visor()->ImgPagSig_Click();
        QCOMPARE(v.mv.PaginaActual, qint16(6));
        QCOMPARE(caja->PrimeraLineaVisible(), 5 * lineas);
    }

    void laTerceraPaginaDe42TerminaEnLaLineaDelDesplazamiento1020()
    {
        Ventanas v;
        v.mv.RimaActual = 42;
        v.visor()->Mostrar();
        CajaRima *caja = v.visor()->TxtRima(42);
        v.visor()->ImgPagSig_Click();
        v.visor()->ImgPagSig_Click();
        QCOMPARE(v.mv.PaginaActual, qint16(3));
        QCOMPARE(caja->PrimeraLineaVisible() + caja->LineasVisibles() - 1, caja->LineaDe(1020));
    }

    void deUnaRimaLargaAUnaCortaSeVanLasFlechasYLaHojaSeArrastra()
    {
        Ventanas v;
        v.mv.RimaActual = 5;
        v.visor()->Mostrar();
        QVERIFY(v.visor()->PicFondo()->isEnabled());
        ImagenBoton *flechas[] = {v.visor()->ImgPagAnt(), v.visor()->ImgPagSig()};
        QList<QPoint> donde;
        for (ImagenBoton *f : flechas) {
            QVERIFY(aLaVista(f));
            donde << f->mapTo(v.visor(), f->rect().center());
            QCOMPARE(v.visor()->childAt(donde.last()), f);
            QVERIFY(!(QAccessible::queryAccessibleInterface(f)->state().invisible));
        }
        v.mv.RimaActual = 6;
        v.visor()->Mostrar();
        QVERIFY(!v.visor()->PicFondo()->isEnabled());
        // Gone from the page, from the pointer and from the screen reader.
        for (ImagenBoton *f : flechas) {
            QVERIFY(!aLaVista(f));
            QVERIFY(v.visor()->childAt(donde.takeFirst()) == nullptr);
            QVERIFY(QAccessible::queryAccessibleInterface(f)->state().invisible);
        }
        // And back with the next long poem.
        v.mv.RimaActual = 94;
        v.visor()->Mostrar();
        QVERIFY(aLaVista(flechas[0]) && aLaVista(flechas[1]));
        v.mv.RimaActual = 6;
        v.visor()->Mostrar();

        // The bare page drags the window, also far from the origin of the screen.
        v.visor()->move(3000, 2500);
        const QPoint antes = v.visor()->pos();
        QWidget *bajo = v.visor()->childAt(20, 20);
        QVERIFY(bajo == nullptr);
        QTest::mousePress(v.visor(), Qt::LeftButton, {}, QPoint(20, 20));
        QMouseEvent mover(QEvent::MouseMove, QPointF(50, 35), v.visor()->mapToGlobal(QPointF(50, 35)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v.visor(), &mover);
        QTest::mouseRelease(v.visor(), Qt::LeftButton, {}, QPoint(50, 35));
        QCOMPARE(v.visor()->pos(), antes + QPoint(30, 15));
    }

    void soloLasFlechasMuevenUnaRima_data()
    {
        QTest::addColumn<int>("rima");
        QTest::addColumn<QString>("gesto");
        for (int rima : {71, 5, 8})
            for (const char *gesto : {"wheel down", "wheel up", "PageDown", "Ctrl+End", "Down arrow", "drag past the edge"})
                QTest::addRow("poem %d, %s", rima, gesto) << rima << QString::fromLatin1(gesto);
    }
    void soloLasFlechasMuevenUnaRima()
    {
        QFETCH(int, rima);
        QFETCH(QString, gesto);
        Ventanas v;
        v.mv.RimaActual = qint16(rima);
        v.visor()->Mostrar();
        CajaRima *caja = v.visor()->TxtRima(rima);
        if (Rimas::EsLarga(rima))
            v.visor()->ImgPagSig_Click();  // page 2, below the top
        const int linea = caja->PrimeraLineaVisible();
        const qint16 pagina = v.mv.PaginaActual;
        QWidget *vista = caja->viewport();
        if (gesto.startsWith("wheel")) {
            const int paso = gesto.endsWith("down") ? -120 : 120;
            for (int i = 0; i < 3; ++i) {
                QWheelEvent rueda(QPointF(20, 20), vista->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, paso),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(vista, &rueda);
            }
        } else if (gesto == "PageDown") {
            QTest::keyClick(caja, Qt::Key_PageDown);
            QTest::keyClick(caja, Qt::Key_PageDown);
        } else if (gesto == "Ctrl+End") {
            QTest::keyClick(caja, Qt::Key_End, Qt::ControlModifier);
        } else if (gesto == "Down arrow") {
            for (int i = 0; i < 60; ++i)
                QTest::keyClick(caja, Qt::Key_Down);
        } else {
            // The selection's own scrolling runs on the box's timer, from where the pointer is:
            // the drag is held below the box until that timer has come round a few times.
            struct Vueltas : QObject {
                int n = 0;
                bool eventFilter(QObject *, QEvent *e) override
                {
                    n += e->type() == QEvent::Timer;
                    return false;
                }
            } vueltas;
            caja->installEventFilter(&vueltas);
            QTest::mousePress(vista, Qt::LeftButton, {}, QPoint(10, 10));
            const QPoint fuera(10, vista->height() + 60);
            QCursor::setPos(vista->mapToGlobal(fuera));
            QMouseEvent mover(QEvent::MouseMove, fuera, vista->mapToGlobal(fuera), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vista, &mover);
            QTRY_VERIFY(vueltas.n >= 3);
            caja->removeEventFilter(&vueltas);
            QTest::mouseRelease(vista, Qt::LeftButton, {}, fuera);
        }
        QCOMPARE(caja->PrimeraLineaVisible(), linea);
        QCOMPARE(v.mv.PaginaActual, pagina);
        // The arrows still page from where the reader is.
        if (rima == 71) {
            v.visor()->ImgPagSig_Click();
            QCOMPARE(caja->PrimeraLineaVisible(), 2 * caja->LineasVisibles());
        }
    }

    void pedirCopiaNoMueveNada()
    {
        Ventanas v;
        v.mv.CopiaPedida = Verdadero;
        v.visor()->Mostrar();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("a Oralda\r\n\r\n") + Rimas::Texto(0));
        QCOMPARE(v.mv.CopiaPedida, Falso);
        QCOMPARE(v.rimaVisible(), 0);
        QCOMPARE(v.visor()->LblNumRima()->text(), QStringLiteral("a Oralda"));
    }

    void unaRimaBajadaVuelveArribaCuandoSeMuestraOtraVez()
    {
        Ventanas v;
        v.mv.RimaActual = 23;
        v.visor()->Mostrar();
        v.visor()->ImgPagSig_Click();
        QVERIFY(v.visor()->TxtRima(23)->PrimeraLineaVisible() > 0);
        v.mv.RimaActual = 24;
        v.visor()->Mostrar();
        v.mv.RimaActual = 23;
        v.visor()->Mostrar();
        QCOMPARE(v.visor()->TxtRima(23)->PrimeraLineaVisible(), 0);
    }

    void unClicEnLaPaginaDevuelveLaActivacionAlNavegador()
    {
        Ventanas v;
        v.mv.BusquedaPedida = Verdadero;  // a stale request the navigator clears when it is activated
        v.mv.Encontrado = Verdadero;
        QTest::mousePress(v.visor(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(v.visor(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(v.mv.BusquedaPedida, Falso);
        QVERIFY(v.nr()->isVisible());
    }

    void cadaRimaCabeOSeLeeEnSusPaginas()
    {
        // Lays every box out with the program's font: the 32 long poems overflow and page as their
        // offsets say, every other poem fits its box whole, and no verse wraps.
        QVERIFY2(CajaRima::FuenteDeLasPaginas(), "the pages' own font is missing: the build should have stopped");
        QWidget pagina;
        pagina.resize(421, 584);
        pagina.show();
        QStringList faltas;
        int largas = 0;
        for (int k = 0; k < Rimas::NumRimas; ++k) {
            CajaRima caja(&pagina, k);
            caja.show();
            QCoreApplication::processEvents();
            faltas += MaquetaRimas::Revisar(caja);
            largas += Rimas::EsLarga(k) ? 1 : 0;
        }
        QCOMPARE(largas, 32);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void unVersoQueNoCabeSeNombra()
    {
        // Its wrapped lines outnumber the text's: the check names the verse and reads no line that
        // the text does not have (as with a wider font standing in for the poems' own).
        QWidget pagina;
        pagina.resize(421, 584);
        pagina.show();
        CajaRima caja(&pagina, 4, QStringLiteral("Uno\r\n") + QStringLiteral("palabra ").repeated(40) + QStringLiteral("\r\n"));
        caja.show();
        const QStringList faltas = MaquetaRimas::Revisar(caja);
        QVERIFY2(faltas.join(QLatin1Char('\n')).contains(QStringLiteral("line 2 wraps")), qPrintable(faltas.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstFrmRimas)
#include "tst_frmrimas.moc"
