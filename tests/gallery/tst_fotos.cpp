#include "../shell/Bisel.h"
#include "app/FrmMain.h"
#include "gallery/FrmFotos.h"
#include "gallery/FrmNF.h"
#include "shell/BotonGrafico.h"
#include "shell/ImagenBoton.h"
#include "shell/ModVar.h"
#include "shell/PanelImagen.h"
#include "shell/Twips.h"
#include "tests/assets/Pintado.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {
// Where a frame of this size in twips must stand: centred on the whole screen, in twips.
QPoint centrado(QSize twips)
{
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    const float izq = (float(pantalla.width() * 15) - float(twips.width())) / 2.0f;
    const float arr = (float(pantalla.height() * 15) - float(twips.height())) / 2.0f;
    return pantalla.topLeft() + QPoint(int(izq / 15.0f), int(arr / 15.0f));
}

QList<int> visibles(const FrmNF &nf)
{
    QList<int> v;
    for (int i = 0; i < FrmFotos::NumFotos; ++i)
        if (nf.Marco()->ImgFoto(i)->isVisible())
            v << i;
    return v;
}

QList<int> titulos(const FrmNF &nf)
{
    QList<int> v;
    for (int i = 0; i < FrmFotos::NumFotos; ++i)
        if (nf.ImgTitulo(i)->isVisible())
            v << i;
    return v;
}
}

class TstFotos : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    ModVar mv_;
    std::unique_ptr<FrmMain> menu_;

    FrmNF *abrir()
    {
        menu_->Cmd(FrmMain::Fotos)->click();
        FrmNF *nf = menu_->Album();
        return nf;
    }
    void comprobarFoto(FrmNF *nf, int i, QSize twips)
    {
        QCOMPARE(mv_.FotoActual, i);
        QCOMPARE(visibles(*nf), QList<int>{i});
        QCOMPARE(titulos(*nf), QList<int>{i});
        QCOMPARE(nf->Marco()->size(), Twips::tamano(twips.width(), twips.height()));
        QCOMPARE(nf->Marco()->pos(), centrado(twips));
    }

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
        if (menu_->Album())
            menu_->Album()->close();
        menu_.reset();
    }

    void abrirMuestraLaPrimeraYMinimizaElMenu()
    {
        FrmNF *nf = abrir();
        QVERIFY(nf);
        QCOMPARE(nf->windowTitle(), QStringLiteral("Obras de Ortavel - Fotografías..."));
        QCOMPARE(nf->size(), Twips::tamano(5730, 645));
        QCOMPARE(nf->geometry().topLeft(), Twips::punto(3120, 480));
        QVERIFY(nf->isVisible() && nf->Marco()->isVisible());
        QVERIFY(menu_->isMinimized());
        comprobarFoto(nf, 0, {4560, 6270});
        QCOMPARE(nf->ImgAuto()->Marco(), 0);
        QVERIFY(!nf->TmrAuto()->isActive());
        QCOMPARE(nf->TmrAuto()->interval(), 2000);
        // The shared portrait caption serves five photographs.
        QCOMPARE(Pintado(nf->ImgTitulo(0)), Pintado(nf->ImgTitulo(9)));
        QVERIFY(Pintado(nf->ImgTitulo(3)) != Pintado(nf->ImgTitulo(0)));
        // Opening again only brings the album to the front.
        menu_->Cmd(FrmMain::Fotos)->click();
        QCOMPARE(menu_->Album(), nf);
    }

    void lasFlechasDanLaVuelta()
    {
        FrmNF *nf = abrir();
        QTest::mouseClick(nf->ImgAnterior(), Qt::LeftButton);
        comprobarFoto(nf, 14, {3810, 5145});
        QTest::mouseClick(nf->ImgSiguiente(), Qt::LeftButton);
        comprobarFoto(nf, 0, {4560, 6270});
        for (int i = 1; i <= 11; ++i)
            nf->ImgSiguiente_Click();
        comprobarFoto(nf, 11, {3810, 2295});
        for (int i = 12; i <= 15; ++i)
            nf->ImgSiguiente_Click();
        comprobarFoto(nf, 0, {4560, 6270});
    }

    void elMarcoDeLaFotografiaLlegaAlBorde()
    {
        // The frame is the framed photograph: its bevel is its last column and row, also after
        // a step to a photograph of another size.
        FrmNF *nf = abrir();
        Bisel::Comprobar(nf->Marco()->ImgFoto(0), Bisel::Hundido);
        nf->ImgSiguiente_Click();
        QCOMPARE(nf->Marco()->size(), nf->Marco()->ImgFoto(1)->size());
        Bisel::Comprobar(nf->Marco()->ImgFoto(1), Bisel::Hundido);
    }

    void unClicEnElMarcoNoCambiaNada()
    {
        FrmNF *nf = abrir();
        nf->ImgSiguiente_Click();
        nf->Marco()->move(0, 0);
        QTest::mouseClick(nf->Marco(), Qt::LeftButton, {}, QPoint(5, 5));
        comprobarFoto(nf, 1, {2205, 4560});
    }

    void elPaseAutomatico()
    {
        FrmNF *nf = abrir();
        nf->ImgAuto_Click();
        QCOMPARE(nf->ImgAuto()->Marco(), 1);
        QVERIFY(nf->TmrAuto()->isActive());
        QVERIFY(!nf->ImgAnterior()->isEnabled() && !nf->ImgSiguiente()->isEnabled());
        // The arrows take no clicks: the pointer reaches the bar beneath them.
        QTest::mouseClick(nf->ImgSiguiente(), Qt::LeftButton);
        QCOMPARE(mv_.FotoActual, 0);
        QCOMPARE(nf->ImgSiguiente()->Marco(), 0);
        // The clock itself takes a step.
        QSignalSpy paso(nf->TmrAuto(), &QTimer::timeout);
        QVERIFY(paso.wait(Espera::Ms));
        comprobarFoto(nf, 1, {2205, 4560});
        // Each tick steps forward, past the last photograph too.
        for (int i = 2; i <= 15; ++i)
            nf->TmrAuto_Timer();
        comprobarFoto(nf, 0, {4560, 6270});
        nf->TmrAuto_Timer();
        nf->TmrAuto_Timer();
        nf->ImgAuto_Click();
        QCOMPARE(nf->ImgAuto()->Marco(), 0);
        QVERIFY(!nf->TmrAuto()->isActive());
        QVERIFY(nf->ImgAnterior()->isEnabled() && nf->ImgSiguiente()->isEnabled());
        comprobarFoto(nf, 2, {2805, 4560});
        nf->ImgAnterior_Click();
        comprobarFoto(nf, 1, {2205, 4560});
        // Stopped, it starts again.
        nf->ImgAuto_Click();
        QCOMPARE(nf->ImgAuto()->Marco(), 1);
        QVERIFY(nf->TmrAuto()->isActive());
        QVERIFY(!nf->ImgAnterior()->isEnabled() && !nf->ImgSiguiente()->isEnabled());
    }

    void cerrarEnElPaseLoParaTodo()
    {
        FrmNF *nf = abrir();
        QPointer<FrmFotos> marco = nf->Marco();
        QPointer<QTimer> reloj = nf->TmrAuto();
        nf->ImgAuto_Click();
        nf->TmrAuto_Timer();
        nf->TmrAuto_Timer();
        nf->TmrAuto_Timer();
        QVERIFY(nf->close());
        QVERIFY(!reloj || !reloj->isActive());
        QTRY_VERIFY(!marco);
        QTRY_VERIFY(!menu_->Album());
        QVERIFY(!menu_->isMinimized());
        QCOMPARE(mv_.FotoAnterior, 3);

        // A fresh album: stopped, at the first photograph; the one shown last is hidden.
        nf = abrir();
        QCOMPARE(nf->ImgAuto()->Marco(), 0);
        QVERIFY(!nf->TmrAuto()->isActive());
        comprobarFoto(nf, 0, {4560, 6270});
    }

    void cadaFotografiaTieneSuTamano()
    {
        const QSize tamanos[FrmFotos::NumFotos] = {
            {4560, 6270}, {2205, 4560}, {2805, 4560}, {3015, 4560}, {3720, 4560},
            {3225, 4560}, {3270, 4560}, {3810, 5145}, {3810, 2745}, {2235, 3030},
            {3810, 2670}, {3810, 2295}, {3810, 2535}, {3810, 3390}, {3810, 5145}};
        FrmNF *nf = abrir();
        for (int i = 0; i < FrmFotos::NumFotos; ++i) {
            QCOMPARE(nf->Marco()->ImgFoto(i)->size(), Twips::tamano(tamanos[i].width(), tamanos[i].height()));
            QVERIFY(!nf->Marco()->ImgFoto(i)->isEnabled());
        }
    }
};

QTEST_MAIN(TstFotos)
#include "tst_fotos.moc"
