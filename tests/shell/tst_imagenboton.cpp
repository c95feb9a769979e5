#include "Bisel.h"
#include "shell/BotonGrafico.h"
#include "shell/ImagenBoton.h"

#include <QtTest>

class TstImagenBoton : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> ventana_;
    ImagenBoton *img_ = nullptr;
    int clics_ = 0;
    int marcoAlHacerClic_ = -1;

    ImagenBoton *hacer(ImagenBoton::Tipo tipo)
    {
        auto *img = new ImagenBoton(ventana_.get(), QStringLiteral("menu/icono"), 600, 600, tipo);
        connect(img, &ImagenBoton::Click, this, [this, img] {
            ++clics_;
            marcoAlHacerClic_ = img->Marco();
        });
        img->show();
        return img;
    }

private slots:
    void init()
    {
        ventana_ = std::make_unique<QWidget>();
        ventana_->resize(200, 200);
        clics_ = 0;
        marcoAlHacerClic_ = -1;
        img_ = hacer(ImagenBoton::Tipo::Pulsable);
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get(), Espera::Ms));
    }
    void cleanup() { ventana_.reset(); }

    void pulsarMuestraElMarcoYDesplazaLaImagen()
    {
        QCOMPARE(img_->size(), QSize(32, 32));
        QTest::mousePress(img_, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(img_->Marco(), 1);
        QCOMPARE(img_->pos(), QPoint(40, 40));
        QCOMPARE(img_->size(), QSize(36, 36));
        QCOMPARE(img_->RectImagen(), QRect(2, 2, 32, 32));
        QCOMPARE(clics_, 0);
        QTest::mouseRelease(img_, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clics_, 1);
        QCOMPARE(marcoAlHacerClic_, 0);  // the frame was gone before the action ran
        QCOMPARE(img_->size(), QSize(32, 32));
    }

    void laImagenPulsadaLlegaAlUltimoPixel()
    {
        QTest::mousePress(img_, Qt::LeftButton, {}, QPoint(10, 10));
        Bisel::Comprobar(img_, Bisel::Hundido);
        QTest::mouseRelease(img_, Qt::LeftButton, {}, QPoint(10, 10));
        // A push button with a coloured face, raised and pressed: no face shows outside its bevel.
        auto *cmd = new BotonGrafico(ventana_.get(), 1500, 120, 855, 855);
        cmd->FijarColorFondo(QColor(251, 165, 187));
        cmd->show();
        Bisel::Comprobar(cmd, Bisel::Elevado);
        cmd->setDown(true);
        Bisel::Comprobar(cmd, Bisel::Hundido);
    }

    void soltarFueraOConOtroBotonNoHaceNada_data()
    {
        QTest::addColumn<int>("boton");
        QTest::addColumn<QPoint>("suelta");
        QTest::newRow("left, dragged off") << int(Qt::LeftButton) << QPoint(90, 90);
        QTest::newRow("right, over it") << int(Qt::RightButton) << QPoint(10, 10);
        QTest::newRow("middle, over it") << int(Qt::MiddleButton) << QPoint(10, 10);
    }
    void soltarFueraOConOtroBotonNoHaceNada()
    {
        QFETCH(int, boton);
        QFETCH(QPoint, suelta);
        const auto b = Qt::MouseButton(boton);
        QTest::mousePress(img_, b, {}, QPoint(10, 10));
        QCOMPARE(img_->Marco(), 1);
        QTest::mouseRelease(img_, b, {}, suelta);
        QCOMPARE(img_->Marco(), 0);
        QCOMPARE(clics_, 0);
    }

    void unaImagenDeshabilitadaNoRecibeNada()
    {
        img_->setEnabled(false);
        QTest::mouseClick(img_, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(img_->Marco(), 0);
        QCOMPARE(clics_, 0);
        QVERIFY(!img_->Imagen().isNull());
        QVERIFY(img_->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void estiradaConservaSuTamanoYEncogeLaImagen()
    {
        img_->Estirar(345, 315);
        QCOMPARE(img_->size(), QSize(23, 21));
        QTest::mousePress(img_, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(img_->size(), QSize(23, 21));
        QCOMPARE(img_->RectImagen(), QRect(2, 2, 19, 17));
        QTest::mouseRelease(img_, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clics_, 1);
    }

    void elInterruptorSoloMarcaLoQueLaVentanaDecide()
    {
        ImagenBoton *sw = hacer(ImagenBoton::Tipo::Interruptor);
        QTest::mousePress(sw, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(sw->Marco(), 0);
        QTest::mouseRelease(sw, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clics_, 1);
        sw->FijarMarco(1);
        QTest::mouseClick(sw, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(sw->Marco(), 1);
        QCOMPARE(clics_, 1);
    }
};

QTEST_MAIN(TstImagenBoton)
#include "tst_imagenboton.moc"
