// At a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2) every picture is drawn from its
// source at twice the pixels, none is scaled from pixels of another size, and every window
// keeps the size it has at a ratio of 1.
#include "../poems/Ventanas.h"
#include "assets/Arte.h"
#include "gallery/FrmAutor.h"
#include "gallery/FrmDocs.h"
#include "gallery/FrmNF.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/ImagenBoton.h"
#include "shell/Twips.h"

#include <QLabel>
#include <QtTest>

class TstHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qApp->devicePixelRatio() != 2.0)
            QSKIP("run with QT_SCALE_FACTOR=2");
    }

    void cadaImagenTieneElDobleDePixeles()
    {
        for (const Arte::Pieza &p : Arte::Catalogo()) {
            const QPixmap pix = Arte::Imagen(QString::fromLatin1(p.nombre));
            QCOMPARE(pix.devicePixelRatio(), 2.0);
            QCOMPARE(pix.size(), QSize(p.ancho, p.alto) * 2);
        }
        // Stretched, a picture is drawn anew at the stretched size.
        const QPixmap estirada = Arte::Imagen(QStringLiteral("rimas/buscar"), QSize(23, 21));
        QCOMPARE(estirada.size(), QSize(46, 42));
        QCOMPARE(estirada.deviceIndependentSize().toSize(), QSize(23, 21));
    }

    void ningunaImagenSeEscalaYLasVentanasGuardanSuTamano()
    {
        Ventanas v;
        FrmMain &m = *v.menu;
        m.Cmd(FrmMain::Leyendas)->click();
        m.Cmd(FrmMain::Celda)->click();
        m.Cmd(FrmMain::Info)->click();
        struct Caso {
            QWidget *w;
            QSize tamano;
        };
        const QList<Caso> casos{{&m, Twips::tamano(5955, 3570)},
                                {v.nr(), Twips::tamano(2250, 3090)},
                                {m.VentanaLeyendas(), m.VentanaLeyendas()->size()},
                                {m.VentanaCelda(), m.VentanaCelda()->size()},
                                {m.Creditos(), Twips::tamano(7500, 6600)}};
        for (const Caso &c : casos) {
            QCOMPARE(c.w->size(), c.tamano);
            QCOMPARE(c.w->grab().size(), c.tamano * 2);
            // The picture buttons draw their picture at the size they show it.
            for (ImagenBoton *img : c.w->findChildren<ImagenBoton *>()) {
                QCOMPARE(img->Imagen().devicePixelRatio(), 2.0);
                QCOMPARE(img->Imagen().deviceIndependentSize().toSize(), img->RectImagen().size());
            }
            // And so do the pictures.
            for (QLabel *l : c.w->findChildren<QLabel *>()) {
                const QPixmap pix = l->pixmap();
                if (pix.isNull())
                    continue;
                QCOMPARE(pix.devicePixelRatio(), 2.0);
                if (l->hasScaledContents())
                    QCOMPARE(pix.deviceIndependentSize().toSize(), l->size());
            }
        }
    }
};

QTEST_MAIN(TstHiDpi)
#include "tst_hidpi.moc"
