#include "app/FrmMain.h"
#include "assets/Arte.h"
#include "gallery/Contacto.h"
#include "gallery/Documentos.h"
#include "gallery/FrmAutor.h"
#include "gallery/FrmDocs.h"
#include "platform/AbrirShell.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "shell/BotonGrafico.h"
#include "shell/ImagenBoton.h"
#include "shell/ModVar.h"
#include "shell/Twips.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
struct Grabadora : AbrirShell::Abridor {
    QStringList llamadas;
    bool hayPrograma = true;  // false: a desktop without a mail program or a browser
    bool Abrir(QWidget *, const QString &destino) override
    {
        llamadas << destino;
        return hayPrograma;
    }
};

QList<int> visibles(const FrmDocs &d)
{
    QList<int> v;
    for (int i = 0; i < FrmDocs::NumPaginas; ++i) {
        const bool texto = d.TxtDocs(i)->isVisible();
        if (texto != d.ImgTitulo(i)->isVisible() || texto != d.ImgMenuOn(i)->isVisible())
            return {-1};  // a page half shown
        if (texto)
            v << i;
    }
    return v;
}

void mover(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}

class TstDocs : public QObject {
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
    }
    void cleanup()
    {
        for (QWidget *w : {static_cast<QWidget *>(menu_->Documentacion()), static_cast<QWidget *>(menu_->Creditos())})
            if (w)
                w->close();
        menu_.reset();
    }

    void lasPaginasCumplenSusReglas()
    {
        QStringList faltas;
        for (int i = 0; i < Documentos::NumPaginas; ++i)
            faltas << Documentos::RevisarPagina(i, Documentos::Pagina(i));
        faltas << Documentos::RevisarCreditos(Documentos::Creditos());
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void elComprobadorVeLasFaltas_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("falta");
        QTest::newRow("corta") << 4 << QStringLiteral("      Título\r\n\r\n   Poco.\r\n") << QStringLiteral("length");
        QTest::newRow("sin salto final") << 4 << QStringLiteral("      Título\r\n\r\n   Poco.") << QStringLiteral("one line break");
        QTest::newRow("sin encabezado") << 0 << QStringLiteral("   Uno.\r\n") << QStringLiteral("heading");
        QTest::newRow("sin tabulador") << 3 << QStringLiteral("   Sin tabulador.\r\n") << QStringLiteral("tab");
        QTest::newRow("línea sin blanco") << 1 << QStringLiteral("      Vida\r\n\r\n   Una línea\r\ncortada.\r\n") << QStringLiteral("blank before its break");
        QTest::newRow("tabulador fuera de su página") << 0 << QStringLiteral("      A\r\n\r\n      B\r\n\r\n\tUno.\r\n") << QStringLiteral("not allowed");
        QTest::newRow("pocas entradas") << 2 << QStringLiteral("      A\r\n\r\n      B\r\n\r\n   1827. Nace.\r\n") << QStringLiteral("entries");
    }
    void elComprobadorVeLasFaltas()
    {
        QFETCH(int, pagina);
        QFETCH(QString, texto);
        QFETCH(QString, falta);
        const QStringList faltas = Documentos::RevisarPagina(pagina, texto);
        QVERIFY2(faltas.join(QLatin1Char('\n')).contains(falta), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void abrirMuestraLaPrimeraPagina()
    {
        menu_->Cmd(FrmMain::Textos)->click();
        FrmDocs *d = menu_->Documentacion();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QString(60, QLatin1Char(' ')) + QStringLiteral("Documentación sobre Ortavel"));
        QCOMPARE(d->size(), Twips::tamano(8580, 6660));
        QCOMPARE(visibles(*d), QList<int>{0});
        QCOMPARE(d->DocActual(), 0);
        for (int i = 0; i < FrmDocs::NumPaginas; ++i) {
            QCOMPARE(d->TxtDocs(i)->palette().color(QPalette::Base), QColor(252, 235, 216));
            QCOMPARE(d->TxtDocs(i)->geometry(), Twips::rect(480, 640, 7885, 5175));
        }
        QCOMPARE(d->ImgCopiar()->toolTip(), QStringLiteral("Copiar texto"));
    }

    void elPunteroEligeLaPaginaYSeCopiaEntera()
    {
        menu_->Cmd(FrmMain::Textos)->click();
        FrmDocs *d = menu_->Documentacion();
        QGuiApplication::clipboard()->setText(QStringLiteral("lo de antes"));
        // From word 0 straight into zone 3, then onto word 3.
        mover(d->ImgMenuOn(0));
        mover(d->ImgMenuOff(3));
        QCOMPARE(visibles(*d), QList<int>{3});
        mover(d->ImgMenuOn(3));
        QCOMPARE(d->DocActual(), 3);
        d->TxtDocs(3)->selectAll();
        QTest::mouseClick(d->ImgCopiar(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Documentos::Pagina(3));
        // The zone of the page shown changes nothing.
        mover(d->ImgMenuOff(3));
        QCOMPARE(visibles(*d), QList<int>{3});
    }

    void deZonaEnZonaSoloQuedaUnaPagina()
    {
        menu_->Cmd(FrmMain::Textos)->click();
        FrmDocs *d = menu_->Documentacion();
        // No movement over any highlighted word in between.
        for (int i : {2, 4, 1, 3, 0, 4})
            mover(d->ImgMenuOff(i));
        QCOMPARE(visibles(*d), QList<int>{4});
        QTest::mouseClick(d->ImgCopiar(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Documentos::Pagina(4));
    }

    void elFocoNuncaSeQuedaEnUnTexto()
    {
        menu_->Cmd(FrmMain::Textos)->click();
        FrmDocs *d = menu_->Documentacion();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d, Espera::Ms));
        QTRY_VERIFY(d->CmdFoco()->hasFocus());
        QTest::mouseClick(d->TxtDocs(0)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(d->CmdFoco()->hasFocus());
        QTest::keyClick(d, Qt::Key_Tab);
        QTRY_VERIFY(d->CmdFoco()->hasFocus());
    }

    void reabrirEmpiezaEnLaPrimera()
    {
        menu_->Cmd(FrmMain::Textos)->click();
        QPointer<FrmDocs> d = menu_->Documentacion();
        mover(d->ImgMenuOff(2));
        d->close();
        QTRY_VERIFY(!d);
        menu_->Cmd(FrmMain::Textos)->click();
        QCOMPARE(visibles(*menu_->Documentacion()), QList<int>{0});
    }

    void laDocumentacionCierraLasRimas()
    {
        menu_->Cmd(FrmMain::Rimas)->click();
        QPointer<FrmNR> nr = menu_->Navegador();
        QPointer<FrmRimas> visor = menu_->Visor();
        QVERIFY(nr && nr->isVisible());
        QFile::remove(dir_.filePath(QStringLiteral("LstFav2.dat")));
        menu_->Cmd(FrmMain::Textos)->click();
        QTRY_VERIFY(!nr || !nr->isVisible());
        QTRY_VERIFY(!visor || !visor->isVisible());
        // The navigator's close wrote the favourites.
        QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("LstFav2.dat"))));
        QVERIFY(menu_->Documentacion()->isVisible());
    }

    void losCreditos()
    {
        Grabadora g;
        AbrirShell::Abridor *antes = AbrirShell::Instalar(&g);
        menu_->Cmd(FrmMain::Info)->click();
        FrmAutor *a = menu_->Creditos();
        QVERIFY(a && a->isVisible());
        QCOMPARE(a->windowTitle(), QStringLiteral("Obras de Ortavel - Créditos..."));
        QCOMPARE(a->size(), Twips::tamano(7500, 6600));
        auto obra = [&a] { return a->ImgTxtOn()->isVisible() && !a->TxtInfo()->isVisible() && !a->ImgAutor()->isVisible() && !a->ImgTxtOff()->isVisible(); };
        auto texto = [&a] { return !a->ImgTxtOn()->isVisible() && a->TxtInfo()->isVisible() && a->ImgAutor()->isVisible() && a->ImgTxtOff()->isVisible(); };
        QVERIFY(obra());
        QCOMPARE(a->TxtInfo()->geometry(), Twips::rect(620, 2820, 6685, 3555));
        QCOMPARE(a->ImgEmail()->toolTip(), Contacto::Correo);
        QCOMPARE(a->ImgUrl()->toolTip(), Contacto::Web);

        QTest::mouseClick(a->ImgEmail(), Qt::LeftButton);
        QCOMPARE(g.llamadas, QStringList{QStringLiteral("mailto: ") + Contacto::Correo});
        QVERIFY(obra());
        QTest::mouseClick(a->ImgUrl(), Qt::LeftButton);
        QCOMPARE(g.llamadas.last(), Contacto::Web);

        QTest::mouseClick(a->ImgTxtOn(), Qt::LeftButton);
        QVERIFY(texto());
        QTest::mouseClick(a->ImgTxtOff(), Qt::LeftButton);
        QVERIFY(obra());
        QTest::mouseClick(a->ImgTxtOn(), Qt::LeftButton);
        QPointer<FrmAutor> cerrada = a;
        a->close();
        QTRY_VERIFY(!cerrada);
        menu_->Cmd(FrmMain::Info)->click();
        a = menu_->Creditos();
        QVERIFY(obra());
        QVERIFY(!a->Nota());  // the desktop opened both
        AbrirShell::Instalar(antes);
    }

    void laFlechaDeLosCreditosNoPisaLaOrla()
    {
        // Under the arrow that turns to the maker's note the picture is bare paper: the frame's
        // rules go round it.
        menu_->Cmd(FrmMain::Info)->click();
        FrmAutor *a = menu_->Creditos();
        const QImage fondo = Arte::Imagen(QStringLiteral("autor/fondo")).toImage();
        const QRect flecha = a->ImgTxtOn()->geometry();
        for (int y = flecha.top(); y <= flecha.bottom(); ++y)
            for (int x = flecha.left(); x <= flecha.right(); ++x)
                QVERIFY2(fondo.pixelColor(x, y).green() > 185, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        a->close();
    }

    void sinProgramaQueLaAbraLaDireccionQuedaParaCopiar_data()
    {
        QTest::addColumn<bool>("correo");
        QTest::newRow("e-mail") << true;
        QTest::newRow("web page") << false;
    }
    void sinProgramaQueLaAbraLaDireccionQuedaParaCopiar()
    {
        QFETCH(bool, correo);
        Grabadora g;
        g.hayPrograma = false;
        AbrirShell::Abridor *antes = AbrirShell::Instalar(&g);
        menu_->Cmd(FrmMain::Info)->click();
        QPointer<FrmAutor> a = menu_->Creditos();
        ImagenBoton *img = correo ? a->ImgEmail() : a->ImgUrl();
        const QString direccion = correo ? Contacto::Correo : Contacto::Web;
        QTest::mouseClick(img, Qt::LeftButton);
        // The call is the one the desktop gets; only its failure adds the note.
        QCOMPARE(g.llamadas, QStringList{correo ? QStringLiteral("mailto: ") + Contacto::Correo : Contacto::Web});
        QPointer<QDialog> nota = a->Nota();
        QVERIFY(nota && nota->isVisible());
        QVERIFY(!nota->isModal());
        QVERIFY(a->isEnabled() && a->ImgTxtOn()->isVisible());
        QLineEdit *caja = a->DireccionDeLaNota();
        QCOMPARE(caja->text(), direccion);
        QVERIFY(caja->isReadOnly());
        QCOMPARE(caja->selectedText(), direccion);
        // Copied as any text is.
        QTRY_VERIFY(nota->isActiveWindow());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(caja, Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), direccion);
        // A second failure uses the same note; the credits still answer meanwhile.
        QTest::mouseClick(img, Qt::LeftButton);
        QCOMPARE(a->Nota(), nota.data());
        QCOMPARE(g.llamadas.size(), 2);
        QTest::mouseClick(a->ImgTxtOn(), Qt::LeftButton);
        QVERIFY(a->TxtInfo()->isVisible());
        // Escape puts it away; closing the credits takes it along.
        QTest::keyClick(caja, Qt::Key_Escape);
        QTRY_VERIFY(!nota);
        QTest::mouseClick(img, Qt::LeftButton);
        nota = a->Nota();
        QVERIFY(nota);
        a->close();
        QTRY_VERIFY(!a && !nota);
        AbrirShell::Instalar(antes);
    }
};

QTEST_MAIN(TstDocs)
#include "tst_docs.moc"
