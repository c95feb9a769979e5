#include "assets/Arte.h"
#include "shell/Cursores.h"

#include <QImage>
#include <QSet>
#include <QtTest>

class TstArte : public QObject {
    Q_OBJECT
private slots:
    void cadaImagenDelCatalogoExisteASuTamano()
    {
        for (const Arte::Pieza &p : Arte::Catalogo()) {
            const QPixmap pix = Arte::Imagen(QString::fromLatin1(p.nombre));
            QVERIFY2(!pix.isNull(), p.nombre);
            QCOMPARE(pix.deviceIndependentSize().toSize(), QSize(p.ancho, p.alto));
            // Something is drawn: not a blank picture.
            const QImage img = pix.toImage();
            bool pintada = false;
            for (int y = 0; y < img.height() && !pintada; ++y)
                for (int x = 0; x < img.width() && !pintada; ++x)
                    pintada = qAlpha(img.pixel(x, y)) > 0;
            QVERIFY2(pintada, p.nombre);
        }
    }

    void loQueDibujoLaConstruccionEsLoQueDibujaElSvg()
    {
        // The program shows the pictures the build drew; they must be the SVG's pixels exactly.
        for (const Arte::Pieza &p : Arte::Catalogo()) {
            const QString nombre = QString::fromLatin1(p.nombre);
            const QImage hecha = Arte::Dibujada(nombre);
            QVERIFY2(!hecha.isNull(), p.nombre);
            QVERIFY2(hecha == Arte::DibujarSvg(nombre), p.nombre);
            QVERIFY2(Arte::Imagen(nombre).toImage().convertToFormat(hecha.format()) == hecha, p.nombre);
        }
        // And so are those it drew stretched, each at the size a window asks for.
        for (const Arte::Pieza &p : Arte::Estiradas()) {
            const QString nombre = QString::fromLatin1(p.nombre);
            const QSize tam(p.ancho, p.alto);
            QVERIFY2(Arte::Tamano(nombre).isValid() && Arte::Tamano(nombre) != tam, p.nombre);
            const QImage hecha = Arte::Dibujada(nombre, tam);
            QVERIFY2(!hecha.isNull() && hecha.size() == tam, p.nombre);
            QVERIFY2(hecha == Arte::DibujarSvg(nombre, 1.0, tam), p.nombre);
            QVERIFY2(Arte::Imagen(nombre, tam).toImage().convertToFormat(hecha.format()) == hecha, p.nombre);
        }
    }

    void laConstruccionDiceCualesSonOpacas()
    {
        // What lies beneath an opaque picture is not drawn: the mark must be the truth.
        for (const Arte::Pieza &p : Arte::Catalogo()) {
            const QString nombre = QString::fromLatin1(p.nombre);
            const QImage svg = Arte::DibujarSvg(nombre);
            bool todoOpaco = true;
            for (int y = 0; y < svg.height() && todoOpaco; ++y)
                for (int x = 0; x < svg.width() && todoOpaco; ++x)
                    todoOpaco = qAlpha(svg.pixel(x, y)) == 255;
            QVERIFY2(Arte::Opaca(nombre) == todoOpaco, p.nombre);
            QVERIFY2(Arte::Imagen(nombre).hasAlphaChannel() == !todoOpaco, p.nombre);
        }
        QVERIFY(Arte::Opaca(QStringLiteral("rimas/pagina")));
        QVERIFY(!Arte::Opaca(QStringLiteral("menu/no_existe")));
    }

    void lasFotografiasDelAlbumTienenSusTonos()
    {
        // Each photograph is a print carried as a JPEG in its SVG: it must be decoded (no blank or
        // see-through picture when the image reader is missing) and have the many tones of a
        // photograph, also drawn at the pixels of a screen at 2x.
        for (int i = 0; i < 15; ++i) {
            const QString nombre = QStringLiteral("fotos/foto_%1").arg(i, 2, 10, QLatin1Char('0'));
            for (const qreal escala : {1.0, 2.0}) {
                const QImage img = Arte::DibujarSvg(nombre, escala);
                QVERIFY2(!img.isNull(), qPrintable(nombre));
                QSet<int> tonos;
                bool opaca = true;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        const QRgb c = img.pixel(x, y);
                        opaca = opaca && qAlpha(c) == 255;
                        tonos.insert(qRed(c) << 16 | qGreen(c) << 8 | qBlue(c));
                    }
                QVERIFY2(opaca, qPrintable(nombre));
                QVERIFY2(tonos.size() > 2000, qPrintable(QStringLiteral("%1: %2 tonos").arg(nombre).arg(tonos.size())));
            }
        }
    }

    void unNombreDesconocidoNoDaImagen()
    {
        QVERIFY(Arte::Imagen(QStringLiteral("menu/no_existe")).isNull());
    }

    void lospunterosTienenSuPunta()
    {
        QCOMPARE(Cursores::Mano().hotSpot(), QPoint(12, 1));
        QCOMPARE(Cursores::FlechaAzul().hotSpot(), QPoint(0, 0));
        QCOMPARE(Cursores::Mover().hotSpot(), QPoint(0, 0));
        QCOMPARE(Cursores::Mano().shape(), Qt::BitmapCursor);
        QCOMPARE(Cursores::Mano().pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        // The finger tip is the picture's own topmost drawn point near the hot spot.
        const QImage mano = Cursores::Mano().pixmap().toImage();
        QVERIFY(qAlpha(mano.pixel(12, 1)) > 0 || qAlpha(mano.pixel(12, 2)) > 0);
    }
};

QTEST_MAIN(TstArte)
#include "tst_arte.moc"
