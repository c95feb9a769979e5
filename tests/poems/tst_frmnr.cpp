#include "Ventanas.h"
#include "platform/AbrirShell.h"
#include "shell/CajaTexto.h"
#include "shell/ImagenBoton.h"

#include <QClipboard>
#include <QLabel>
#include <cmath>

namespace {
struct Registro : AbrirShell::Abridor {
    QStringList destinos;
    bool Abrir(QWidget *, const QString &d) override
    {
        destinos << d;
        return true;
    }
};
}

class TstFrmNR : public QObject {
    Q_OBJECT
private slots:
    void laVentanaYSusControles()
    {
        Ventanas v;
        FrmNR *nr = v.nr();
        QCOMPARE(nr->windowTitle(), QStringLiteral("   Ortavel «RIMAS»"));
        QCOMPARE(nr->size(), QSize(150, 206));
        // A window of its own beside the menu, not the menu's child, with a close box only.
        QVERIFY(nr->isWindow());
        QCOMPARE(nr->parentWidget(), nullptr);
        QCOMPARE(nr->windowType(), Qt::Window);
        QVERIFY(nr->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(nr->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(nr->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Favoritas: 0 de 10"));
        QCOMPARE(nr->TxtNRima->text(), QStringLiteral("00"));
        QCOMPARE(nr->TxtBuscar->text(), QStringLiteral("Texto a buscar."));
        QCOMPARE(nr->ImgRnd->pos(), QPoint(16, 8));
        QCOMPARE(nr->ImgBuscar->pos(), QPoint(104, 136));
        QVERIFY(!nr->ImgBorrar->isEnabled());
        QCOMPARE(nr->ImgCopiar->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(nr->focusWidget(), nr->TxtBuscar);
        // The tab key goes from the search box to the number box, then to the help button.
        QList<QWidget *> orden;
        for (QWidget *w = nr->TxtBuscar->nextInFocusChain(); w != nr->TxtBuscar && orden.size() < 3; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                orden << w;
        QCOMPARE(orden, (QList<QWidget *>{nr->TxtNRima, nr->CmdAyuda}));
    }

    void irAUnaRimaPorSuNumero_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<int>("rima");
        QTest::addColumn<QString>("caja");
        QTest::newRow("9 7 becomes 94") << "97" << 94 << "94";
        QTest::newRow("0 5") << "05" << 5 << "05";
        QTest::newRow("0 0 is the dedication") << "00" << 0 << "00";
        QTest::newRow("one digit does nothing") << "3" << -1 << "3";
        QTest::newRow("letters are discarded") << "a4x2" << 42 << "42";
    }
    void irAUnaRimaPorSuNumero()
    {
        QFETCH(QString, tecleado);
        QFETCH(int, rima);
        QFETCH(QString, caja);
        Ventanas v;
        v.mv.RimaActual = 11;
        v.visor()->Mostrar();
        v.teclear(tecleado);
        QCOMPARE(v.nr()->TxtNRima->text(), caja);
        QCOMPARE(v.rimaVisible(), rima < 0 ? 11 : rima);
    }

    void loPegadoQueNoSonDosCifrasNoMueveNada_data()
    {
        QTest::addColumn<QString>("pegado");
        QTest::newRow("negative") << "-5";
        QTest::newRow("letters") << "ab";
        QTest::newRow("a blank and a digit") << " 7";
        QTest::newRow("three digits") << "123";
        QTest::newRow("long negative") << "-12345";
        QTest::newRow("other digits") << QString::fromUtf8("٣٤");
    }
    void loPegadoQueNoSonDosCifrasNoMueveNada()
    {
        QFETCH(QString, pegado);
        Ventanas v;
        v.mv.RimaActual = 11;
        v.visor()->Mostrar();
        v.nr()->TxtNRima->setText(pegado);
        QCOMPARE(v.rimaVisible(), 11);
        QCOMPARE(v.mv.RimaActual, qint16(11));
    }

    void anteriorYSiguienteSinDarLaVuelta()
    {
        Ventanas v;
        v.nr()->ImgAnterior_Click();
        QCOMPARE(v.rimaVisible(), 0);
        QCOMPARE(v.mv.RimaActual, qint16(0));
        v.teclear(QStringLiteral("94"));
        v.nr()->ImgSiguiente_Click();
        QCOMPARE(v.rimaVisible(), 94);
        v.teclear(QStringLiteral("12"));
        v.mv.PaginaActual = 3;
        v.nr()->ImgSiguiente_Click();
        QCOMPARE(v.rimaVisible(), 13);
        QCOMPARE(v.mv.PaginaActual, qint16(1));
        QCOMPARE(v.nr()->TxtNRima->text(), QStringLiteral("12"));
    }

    void laLineaDeEstado()
    {
        Ventanas v;
        FrmNR *nr = v.nr();
        auto sobre = [](QWidget *w) { QTest::mouseMove(w, QPoint(5, 5)); };
        sobre(nr->ImgRnd);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Rima Aleatoria"));
        sobre(nr->ImgAnterior);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Rima Anterior"));
        sobre(nr->ImgSiguiente);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Rima Siguiente"));
        sobre(nr->ImgAnhadir);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Añadir Rima"));
        sobre(nr->ImgCopiar);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Copiar Texto"));
        sobre(nr->ImgBuscar);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Buscar Texto"));
        sobre(nr->ImgBorrar);  // disabled: the pointer reaches the background beneath it
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Favoritas: 0 de 10"));
        // The skip rule: a text that begins like the one shown is not written again.
        nr->ImgAnhadir_Click();
        sobre(nr->ImgFavoritas);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Activar Favoritas"));
        QTest::mouseMove(nr, QPoint(140, 60));
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Favoritas: 1 de 10"));
        nr->ImgFavoritas_Click();
        sobre(nr->ImgFavoritas);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Desactivar Favoritas"));
        sobre(nr->ImgAnterior);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Favorita Anterior"));
        sobre(nr->ImgSiguiente);
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Favorita Siguiente"));
    }

    void elSaltoDeLaLineaDeEstado()
    {
        Ventanas v;
        FrmNR *nr = v.nr();
        QTest::mouseMove(nr->ImgRnd, QPoint(5, 5));
        QTest::mouseMove(nr->ImgAnterior, QPoint(5, 5));
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Rima Anterior"));
        nr->LblTitulo->setText(QStringLiteral("Rima Anterior (marca)"));
        QTest::mouseMove(nr->ImgAnterior, QPoint(6, 6));
        QCOMPARE(nr->LblTitulo->text(), QStringLiteral("Rima Anterior (marca)"));
    }

    void copiarPoneLaRimaSinMoverla()
    {
        Ventanas v;
        v.mv.RimaActual = 5;
        v.visor()->Mostrar();
        v.visor()->ImgPagSig_Click();
        const int linea = v.visor()->TxtRima(5)->PrimeraLineaVisible();
        v.nr()->ImgCopiar_Click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("5\r\n\r\n") + v.visor()->TxtRima(5)->Texto());
        QCOMPARE(v.visor()->TxtRima(5)->PrimeraLineaVisible(), linea);
        QCOMPARE(v.rimaVisible(), 5);
    }

    void laAyudaAbreSuArchivoYDevuelveElFoco()
    {
        Ventanas v;
        Registro r;
        AbrirShell::Instalar(&r);
        v.nr()->TxtNRima->setFocus();
        v.nr()->CmdAyuda->click();
        AbrirShell::Instalar(nullptr);
        QCOMPARE(r.destinos, QStringList{v.mv.RutaApp + QStringLiteral("RimAyuda.txt")});
        QVERIFY(v.mv.RutaApp.endsWith(QLatin1Char('/')));
        QCOMPARE(v.nr()->focusWidget(), v.nr()->TxtBuscar);
    }

    void laRimaAlAzarSiempreEsUnaDeLas95()
    {
        QCOMPARE(FrmNR::RimaAleatoria(0.0f), 0);
        QCOMPARE(FrmNR::RimaAleatoria(0.5f), 47);
        QCOMPARE(FrmNR::RimaAleatoria(std::nextafter(1.0f, 0.0f)), 94);
        QCOMPARE(FrmNR::RimaAleatoria(float(0.99999999)), 94);  // rounds to 1 in single precision
        Ventanas v;
        for (int i = 0; i < 200; ++i) {
            v.nr()->ImgRnd_Click();
            QVERIFY(v.mv.RimaActual >= 0 && v.mv.RimaActual <= 94);
            QCOMPARE(v.rimaVisible(), int(v.mv.RimaActual));
        }
    }

    void cerrarLaPaginaCierraElParPorElNavegador()
    {
        // A window manager's close reaches the page, which has no close box of its own.
        Ventanas v;
        v.teclear(QStringLiteral("33"));
        v.nr()->ImgAnhadir_Click();
        QPointer<FrmNR> nr = v.nr();
        QPointer<FrmRimas> visor = v.visor();
        QVERIFY(visor->close());
        QTRY_VERIFY(visor.isNull() && nr.isNull());
        QCOMPARE(v.archivo(), QByteArray("33") + QByteArray("95").repeated(9));
    }

    void cerrarElNavegadorCierraLaPagina()
    {
        Ventanas v;
        QPointer<FrmRimas> visor = v.visor();
        v.nr()->close();
        QTRY_VERIFY(visor.isNull());
        QVERIFY(v.menu->Navegador() == nullptr);
        QCOMPARE(v.archivo(), QByteArray("95").repeated(10));
    }
};

QTEST_MAIN(TstFrmNR)
#include "tst_frmnr.moc"
