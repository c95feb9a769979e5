#include "shell/Posiciones.h"

#include <QPlainTextEdit>
#include <QtTest>

class TstPosiciones : public QObject {
    Q_OBJECT
private slots:
    void cadaDesplazamientoCaeEnSuCaracterDelDocumento()
    {
        // Many line breaks, empty lines among them: every character of the text must be the
        // document's character at the mapped position.
        QString texto;
        for (int i = 0; i < 60; ++i)
            texto += (i % 3 ? QStringLiteral("verso %1").arg(i) : QString()) + QStringLiteral("\r\n");
        QPlainTextEdit caja;
        caja.setPlainText(texto);
        const QString doc = caja.document()->toPlainText();
        const MapaPosiciones mapa(texto);
        for (int n = 0; n < texto.size(); ++n) {
            const int p = mapa.aDocumento(n);
            if (texto.at(n) == QLatin1Char('\r') || texto.at(n) == QLatin1Char('\n'))
                QCOMPARE(doc.at(p), QLatin1Char('\n'));
            else
                QCOMPARE(doc.at(p), texto.at(n));
            if (texto.at(n) != QLatin1Char('\n'))
                QCOMPARE(mapa.aTexto(p), n);
        }
        QCOMPARE(mapa.aDocumento(int(texto.size())), int(doc.size()));
        QCOMPARE(mapa.aTexto(int(doc.size())), int(texto.size()));
    }

    void lasMayusculasNoCambianLaLongitud()
    {
        const QString t = QStringLiteral("straße, ñandú, über, açaí");
        const QString m = MayusculasMismaLongitud(t);
        QCOMPARE(m.size(), t.size());
        QCOMPARE(m, QStringLiteral("STRAßE, ÑANDÚ, ÜBER, AÇAÍ"));
    }
};

QTEST_MAIN(TstPosiciones)
#include "tst_posiciones.moc"
