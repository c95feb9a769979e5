#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/BotonGrafico.h"
#include "app/FrmBuscar.h"
#include "app/FrmMain.h"
#include "gallery/FrmAutor.h"
#include "gallery/FrmDocs.h"
#include "gallery/FrmFotos.h"
#include "gallery/FrmNF.h"
#include "shell/CajaTexto.h"
#include "platform/AbrirShell.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "shell/ModVar.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {
QList<int> titulosVisibles(const FrmMain &menu)
{
    QList<int> v;
    for (int k = 0; k < FrmMain::NumSecciones; ++k)
        if (menu.ImgTitulo(k)->isVisible())
            v << k;
    return v;
}
}

class TstFrmMain : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    ModVar mv_;
    std::unique_ptr<FrmMain> menu_;

private slots:
    void init()
    {
        mv_ = ModVar();
        menu_ = std::make_unique<FrmMain>(mv_, dir_.path());
        menu_->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu_.get(), Espera::Ms));
        menu_->activateWindow();
    }
    void cleanup() { menu_.reset(); }

    void ventanaYBotonesEnSuSitio()
    {
        QCOMPARE(menu_->windowTitle(), QStringLiteral("Obras de Ortavel"));
        QCOMPARE(menu_->size(), QSize(397, 238));
        QVERIFY(!(menu_->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(menu_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!menu_->windowIcon().isNull());
        struct { int k; QRect r; Qt::CursorShape cursor; } esperado[] = {
            {FrmMain::Rimas, QRect(131, 107, 57, 57), Qt::BitmapCursor},
            {FrmMain::Leyendas, QRect(195, 107, 57, 57), Qt::BitmapCursor},
            {FrmMain::Celda, QRect(261, 107, 57, 57), Qt::BitmapCursor},
            {FrmMain::Textos, QRect(325, 107, 57, 57), Qt::BitmapCursor},
            {FrmMain::Fotos, QRect(131, 171, 57, 57), Qt::BitmapCursor},
            {FrmMain::Info, QRect(336, 40, 24, 21), Qt::BitmapCursor},
        };
        for (const auto &e : esperado) {
            BotonGrafico *b = menu_->Cmd(e.k);
            QCOMPARE(b->geometry(), e.r);
            QCOMPARE(b->ColorFondo(), QColor(251, 165, 187));
            QCOMPARE(b->cursor().shape(), e.cursor);
        }
        // The navy arrow is not the hand.
        QVERIFY(menu_->Cmd(FrmMain::Info)->cursor().hotSpot() != menu_->Cmd(FrmMain::Rimas)->cursor().hotSpot());
        QCOMPARE(menu_->ImgTitulo(0)->geometry(), QRect(200, 179, 162, 42));
        QVERIFY(menu_->ImgTitulo(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void ningunBotonDejaVerSuColorFueraDeSuBisel()
    {
        // The buttons' last column and row are their bevel's dark line, not their pink face.
        const QImage menu = menu_->grab().toImage();
        for (int k = 0; k < FrmMain::NumSecciones; ++k) {
            const QRect r = menu_->Cmd(k)->geometry();
            for (const QPoint &p : {r.bottomRight(), QPoint(r.center().x(), r.bottom()), QPoint(r.right(), r.center().y())})
                QCOMPARE(menu.pixelColor(p), QColor(64, 64, 64));
        }
    }

    void alEmpezarSoloSeVeElTituloDeLasRimas()
    {
        QVERIFY(menu_->Cmd(FrmMain::Rimas)->hasFocus());
        QCOMPARE(titulosVisibles(*menu_), QList<int>{0});
    }

    void elPunteroLlevaElFocoYElTitulo()
    {
        QTest::mouseMove(menu_->Cmd(FrmMain::Fotos), QPoint(20, 20));
        QTRY_VERIFY(menu_->Cmd(FrmMain::Fotos)->hasFocus());
        QCOMPARE(titulosVisibles(*menu_), QList<int>{FrmMain::Fotos});
        QCOMPARE(menu_->TituloActual(), int(FrmMain::Fotos));
        QTest::mouseMove(menu_->Cmd(FrmMain::Info), QPoint(5, 5));
        QTRY_VERIFY(menu_->Cmd(FrmMain::Info)->hasFocus());
        QCOMPARE(titulosVisibles(*menu_), QList<int>{FrmMain::Info});
    }

    void sobreElMenuInactivoElPunteroNoMueveNiElFocoNiElTitulo()
    {
        QWidget otra;
        otra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otra, Espera::Ms));
        otra.activateWindow();
        QTRY_VERIFY(otra.isActiveWindow());
        QTest::mouseMove(menu_->Cmd(FrmMain::Fotos), QPoint(20, 20));
        QTest::mouseMove(menu_->Cmd(FrmMain::Textos), QPoint(20, 20));
        QCOMPARE(titulosVisibles(*menu_), QList<int>{0});
        QVERIFY(otra.isActiveWindow());
        // Activated, the menu shows the title of the button that really has the focus.
        menu_->activateWindow();
        QTRY_VERIFY(menu_->isActiveWindow());
        QCOMPARE(menu_->focusWidget(), menu_->Cmd(FrmMain::Rimas));
        QCOMPARE(titulosVisibles(*menu_), QList<int>{0});
        QTest::mouseMove(menu_->Cmd(FrmMain::Fotos), QPoint(21, 21));
        QTRY_VERIFY(menu_->Cmd(FrmMain::Fotos)->hasFocus());
        QCOMPARE(titulosVisibles(*menu_), QList<int>{FrmMain::Fotos});
    }

    void introYEspacioPulsanElBotonConElFoco_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void introYEspacioPulsanElBotonConElFoco()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        QVERIFY(menu_->Cmd(FrmMain::Rimas)->hasFocus());
        QTest::keyClick(menu_->Cmd(FrmMain::Rimas), Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        QVERIFY(menu_->Navegador() != nullptr);
        // The navigator's help button, the other push button of the program, alike.
        struct : AbrirShell::Abridor {
            bool Abrir(QWidget *, const QString &) override { return true; }
        } nadie;
        AbrirShell::Instalar(&nadie);
        int ayudas = 0;
        connect(menu_->Navegador()->CmdAyuda, &QPushButton::clicked, this, [&ayudas] { ++ayudas; });
        menu_->Navegador()->CmdAyuda->setEnabled(false);
        QTest::keyClick(menu_->Navegador()->CmdAyuda, Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        QCOMPARE(ayudas, 0);  // a disabled button is not pressed
        menu_->Navegador()->CmdAyuda->setEnabled(true);
        QTest::keyClick(menu_->Navegador()->CmdAyuda, Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        AbrirShell::Instalar(nullptr);
        QCOMPARE(ayudas, 1);
    }

    void elTabuladorRecorreLosBotonesEnSuOrden()
    {
        const QList<int> orden = {FrmMain::Leyendas, FrmMain::Celda, FrmMain::Textos,
                                  FrmMain::Fotos, FrmMain::Info, FrmMain::Rimas};
        for (int k : orden) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(menu_->Cmd(k)->hasFocus(), qPrintable(QString::number(k)));
            QCOMPARE(titulosVisibles(*menu_), QList<int>{k});
        }
    }

    void losBotonesDeLeyendasYCartasAbrenSusVentanas_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("legends") << int(FrmMain::Leyendas) << QStringLiteral("FrmLeyendas");
        QTest::newRow("letters") << int(FrmMain::Celda) << QStringLiteral("FrmCelda");
    }
    void losBotonesDeLeyendasYCartasAbrenSusVentanas()
    {
        QFETCH(int, k);
        QFETCH(QString, nombre);
        auto ventana = [&]() -> WorkReader * {
            return k == FrmMain::Leyendas ? static_cast<WorkReader *>(menu_->VentanaLeyendas())
                                          : static_cast<WorkReader *>(menu_->VentanaCelda());
        };
        menu_->Cmd(k)->click();
        QPointer<WorkReader> w = ventana();
        QVERIFY(w);
        QCOMPARE(w->objectName(), nombre);
        QVERIFY(w->isVisible());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->CmbObra));
        // Not owned by the menu, so the menu can come in front of it.
        QVERIFY(!w->parent());

        // Pressed again: the same window, as it was, and restored if minimised.
        w->SeleccionarObra(1);
        w->ImgSiguiente_Click();
        w->showMinimized();
        QVERIFY(w->isMinimized());
        menu_->Cmd(k)->click();
        QCOMPARE(ventana(), w.data());
        QVERIFY(!w->isMinimized());
        QCOMPARE(w->ObraActual, qint16(1));
        QCOMPARE(w->UnidadActual, qint16(2));

        // Closed, it is gone; the next opening starts at the first work, unit 1.
        w->close();
        QTRY_VERIFY(!w);
        menu_->Cmd(k)->click();
        QVERIFY(ventana());
        QCOMPARE(ventana()->ObraActual, qint16(0));
        QCOMPARE(ventana()->UnidadActual, qint16(1));
        QCOMPARE(ventana()->CmbObra->currentIndex(), 0);
        ventana()->close();
    }

    void controlWCierraLaVentanaDeDelantePorSuPropioCierre_data()
    {
        QTest::addColumn<int>("k");  // -1: the search over the whole works
        QTest::newRow("poems") << int(FrmMain::Rimas);
        QTest::newRow("legends") << int(FrmMain::Leyendas);
        QTest::newRow("letters") << int(FrmMain::Celda);
        QTest::newRow("documentation") << int(FrmMain::Textos);
        QTest::newRow("credits") << int(FrmMain::Info);
        QTest::newRow("photographs") << int(FrmMain::Fotos);
        QTest::newRow("search") << -1;
    }
    void controlWCierraLaVentanaDeDelantePorSuPropioCierre()
    {
        QFETCH(int, k);
        auto abrir = [&]() -> QWidget * {
            if (k < 0) {
                menu_->AbrirBusqueda();
                return menu_->Buscador();
            }
            menu_->Cmd(k)->click();
            switch (k) {
            case FrmMain::Rimas: return menu_->Navegador();
            case FrmMain::Leyendas: return menu_->VentanaLeyendas();
            case FrmMain::Celda: return menu_->VentanaCelda();
            case FrmMain::Textos: return menu_->Documentacion();
            case FrmMain::Info: return menu_->Creditos();
            default: return menu_->Album();
            }
        };
        QPointer<QWidget> w = abrir();
        QVERIFY(w);
        // The poem page and the photo frame go with their navigators, through their close.
        QPointer<QWidget> pareja = k == FrmMain::Rimas  ? static_cast<QWidget *>(menu_->Visor())
                                   : k == FrmMain::Fotos ? static_cast<QWidget *>(menu_->Album()->Marco())
                                                         : nullptr;
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!w);
        QTRY_VERIFY(!pareja);
        QVERIFY(menu_->isVisible());
        QVERIFY(!menu_->isMinimized());  // the album gives the menu back as it closes
        if (k < 0) {
            // And Escape puts the search away.
            w = abrir();
            QTRY_VERIFY(w->isActiveWindow());
            QTest::keyClick(static_cast<FrmBuscar *>(w.data())->TxtBuscar, Qt::Key_Escape);
            QTRY_VERIFY(!w);
        }
    }

    void controlQTerminaElProgramaComoElCierreDelMenu()
    {
        menu_->Cmd(FrmMain::Leyendas)->click();
        QWidget *w = menu_->VentanaLeyendas();
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier); });
        QTimer::singleShot(Espera::Ms, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!menu_->isVisible() && !w->isVisible());
    }

    void cerrarElMenuTerminaElProgramaConLasDemasVentanas()
    {
        QWidget otra;
        int cierresDeLaOtra = 0;
        struct Contador : QObject {
            int &n;
            explicit Contador(int &c) : n(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Close)
                    ++n;
                return false;
            }
        } contador(cierresDeLaOtra);
        otra.installEventFilter(&contador);
        otra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otra, Espera::Ms));

        bool terminado = false;
        QTimer::singleShot(0, menu_.get(), [this] { menu_->close(); });
        QTimer::singleShot(Espera::Ms, qApp, [] { QCoreApplication::exit(1); });
        terminado = (QCoreApplication::exec() == 0);
        QVERIFY(terminado);
        QVERIFY(!otra.isVisible());
        QCOMPARE(cierresDeLaOtra, 0);
    }
};

QTEST_MAIN(TstFrmMain)
#include "tst_frmmain.moc"
