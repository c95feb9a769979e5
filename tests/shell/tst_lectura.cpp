#include "shell/Lectura.h"
#include "shell/Posiciones.h"

#include <QPlainTextEdit>
#include <QtTest>

using Lectura::Pausa;
using Lectura::Pieza;

namespace {
// One expected piece: the characters it marks, what is said, the pause after it.
struct Esperada {
    QString marcado;
    QString voz;
    Pausa pausa;
};

QString crlf(QString t) { return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

// What a box holding `texto` shows selected for a piece, its line breaks as the text has them.
QString seleccionEnCaja(const QString &texto, const Pieza &p)
{
    QPlainTextEdit caja;
    caja.setPlainText(texto);
    const MapaPosiciones mapa(texto);
    QTextCursor c(caja.document());
    c.setPosition(mapa.aDocumento(p.inicio));
    c.setPosition(mapa.aDocumento(p.inicio + p.largo), QTextCursor::KeepAnchor);
    caja.setTextCursor(c);
    return caja.textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}
}

Q_DECLARE_METATYPE(QList<Esperada>)

class TstLectura : public QObject {
    Q_OBJECT
private:
    void comparar(const QList<Pieza> &piezas, const QString &texto, const QList<Esperada> &esperadas)
    {
        QStringList vistas;
        for (const Pieza &p : piezas)
            vistas << QStringLiteral("[%1|%2]").arg(texto.mid(p.inicio, p.largo), p.voz);
        QVERIFY2(piezas.size() == esperadas.size(), qPrintable(vistas.join(QLatin1Char(' '))));
        for (int i = 0; i < piezas.size(); ++i) {
            const Pieza &p = piezas.at(i);
            const Esperada &e = esperadas.at(i);
            QCOMPARE(texto.mid(p.inicio, p.largo), crlf(e.marcado));
            QCOMPARE(seleccionEnCaja(texto, p), crlf(e.marcado));
            QCOMPARE(p.voz, e.voz);
            QCOMPARE(int(p.pausa), int(e.pausa));
        }
    }

private slots:
    void losVersos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<Esperada>>("piezas");
        QTest::newRow("estrofas, sangría, tabuladores y relleno")
            << crlf(QStringLiteral("   Tómalos tú, que sabes\nque el papel calla,\n\n \n\tcandil de Coloma,\n\t\tno dejes\n\n\n"))
            << QList<Esperada>{{QStringLiteral("Tómalos tú, que sabes"), QStringLiteral("Tómalos tú, que sabes"), Pausa::Verso},
                               {QStringLiteral("que el papel calla,"), QStringLiteral("que el papel calla,"), Pausa::Estrofa},
                               {QStringLiteral("candil de Coloma,"), QStringLiteral("candil de Coloma,"), Pausa::Verso},
                               {QStringLiteral("no dejes"), QStringLiteral("no dejes"), Pausa::Estrofa}};
        // The verse below keeps its last words at the right of the line above, after "[".
        QTest::newRow("un verso largo con su final arriba")
            << crlf(QStringLiteral("   El río bajaba    [de la sierra\nsin voz y sin orilla, con la espuma\ny el agua clara.\n"))
            << QList<Esperada>{{QStringLiteral("El río bajaba"), QStringLiteral("El río bajaba"), Pausa::Verso},
                               {QStringLiteral("de la sierra\nsin voz y sin orilla, con la espuma"),
                                QStringLiteral("sin voz y sin orilla, con la espuma de la sierra"), Pausa::Verso},
                               {QStringLiteral("y el agua clara."), QStringLiteral("y el agua clara."), Pausa::Estrofa}};
        QTest::newRow("dos versos largos seguidos y el corchete pegado a las palabras")
            << crlf(QStringLiteral("uno          [final del dos\ndos, que no cabe          [final del tres\ntres\n"))
            << QList<Esperada>{{QStringLiteral("uno"), QStringLiteral("uno"), Pausa::Verso},
                               {QStringLiteral("final del dos\ndos, que no cabe"), QStringLiteral("dos, que no cabe final del dos"), Pausa::Verso},
                               {QStringLiteral("final del tres\ntres"), QStringLiteral("tres final del tres"), Pausa::Estrofa}};
        QTest::newRow("título, separador y numeral de sección")
            << crlf(QStringLiteral("      II\n\n   «Ojo que no miras»,\n-dijo-, y calló.\n\n   * * *\n\n   ...\nfin\n"))
            << QList<Esperada>{{QStringLiteral("II"), QStringLiteral("2."), Pausa::Estrofa},
                               {QStringLiteral("«Ojo que no miras»,"), QStringLiteral("Ojo que no miras,"), Pausa::Verso},
                               {QStringLiteral("-dijo-, y calló."), QStringLiteral("dijo, y calló."), Pausa::Estrofa},
                               {QStringLiteral("* * *"), QString(), Pausa::Separador},
                               {QStringLiteral("..."), QString(), Pausa::Separador},
                               {QStringLiteral("fin"), QStringLiteral("fin"), Pausa::Estrofa}};
    }
    void losVersos()
    {
        QFETCH(QString, texto);
        QFETCH(QList<Esperada>, piezas);
        comparar(Lectura::Versos(texto), texto, piezas);
    }

    void lasFrases_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<Esperada>>("piezas");
        QTest::newRow("diálogo con rayas, preguntas y exclamaciones")
            << crlf(QStringLiteral("   -Padre, ¿por qué calla la rueda? -preguntó desde la cama.\n\n"
                                   "   -¡Ya ha aprendido, padre! -gritaba-. ¡Ya canta el río! ¿Lo oye?\n"))
            << QList<Esperada>{{QStringLiteral("-Padre, ¿por qué calla la rueda? -preguntó desde la cama."),
                                QStringLiteral("Padre, ¿por qué calla la rueda? preguntó desde la cama."), Pausa::Parrafo},
                               {QStringLiteral("-¡Ya ha aprendido, padre! -gritaba-."),
                                QStringLiteral("¡Ya ha aprendido, padre! gritaba."), Pausa::Frase},
                               {QStringLiteral("¡Ya canta el río!"), QStringLiteral("¡Ya canta el río!"), Pausa::Frase},
                               {QStringLiteral("¿Lo oye?"), QStringLiteral("¿Lo oye?"), Pausa::Parrafo}};
        QTest::newRow("comillas y abreviaturas")
            << crlf(QStringLiteral("   Cantaba «para que el río aprenda». Lo dijo D. Gil al Sr. Arenzana y a la Sra. "
                                   "de Alcor, con trigo, cebada, etc. Luego se fue.\n"))
            << QList<Esperada>{{QStringLiteral("Cantaba «para que el río aprenda»."),
                                QStringLiteral("Cantaba para que el río aprenda."), Pausa::Frase},
                               {QStringLiteral("Lo dijo D. Gil al Sr. Arenzana y a la Sra. de Alcor, con trigo, cebada, etc."),
                                QStringLiteral("Lo dijo don Gil al señor Arenzana y a la señora de Alcor, con trigo, cebada, etcétera"),
                                Pausa::Frase},
                               {QStringLiteral("Luego se fue."), QStringLiteral("Luego se fue."), Pausa::Parrafo}};
        QTest::newRow("puntos suspensivos dentro y al final de una frase")
            << crlf(QStringLiteral("Y entonces... nada. Esperó… Vino el alba.\n\n...\n\nIII\n\n3.000 fanegas, dijo. Y calló\n"))
            << QList<Esperada>{{QStringLiteral("Y entonces... nada."), QStringLiteral("Y entonces... nada."), Pausa::Frase},
                               {QStringLiteral("Esperó…"), QStringLiteral("Esperó…"), Pausa::Frase},
                               {QStringLiteral("Vino el alba."), QStringLiteral("Vino el alba."), Pausa::Parrafo},
                               {QStringLiteral("..."), QString(), Pausa::Separador},
                               {QStringLiteral("III"), QStringLiteral("3."), Pausa::Parrafo},
                               {QStringLiteral("3.000 fanegas, dijo."), QStringLiteral("3.000 fanegas, dijo."), Pausa::Frase},
                               {QStringLiteral("Y calló"), QStringLiteral("Y calló"), Pausa::Parrafo}};
    }
    void lasFrases()
    {
        QFETCH(QString, texto);
        QFETCH(QList<Esperada>, piezas);
        comparar(Lectura::Frases(texto), texto, piezas);
    }

    void laPiezaDelCursor()
    {
        const QString t = crlf(QStringLiteral("Una. Dos.\n\nTres.\n"));
        const QList<Pieza> p = Lectura::Frases(t);
        QCOMPARE(p.size(), 3);
        QCOMPARE(Lectura::PiezaEn(p, 0), 0);
        QCOMPARE(Lectura::PiezaEn(p, 4), 1);   // the blank between two sentences: the next
        QCOMPARE(Lectura::PiezaEn(p, 6), 1);   // inside the second
        QCOMPARE(Lectura::PiezaEn(p, 10), 2);  // the empty line before the third
        QCOMPARE(Lectura::PiezaEn(p, int(t.size())), -1);
    }

    void losNumeralesYSeparadores()
    {
        QCOMPARE(Lectura::ValorRomano(QStringLiteral("  IV.")), 4);
        QCOMPARE(Lectura::ValorRomano(QStringLiteral("XIX")), 19);
        QCOMPARE(Lectura::ValorRomano(QStringLiteral("IIII")), 0);
        QCOMPARE(Lectura::ValorRomano(QStringLiteral("Y")), 0);
        QVERIFY(Lectura::EsSeparador(QStringLiteral("  * * *")));
        QVERIFY(Lectura::EsSeparador(QStringLiteral("—————")));
        QVERIFY(!Lectura::EsSeparador(QStringLiteral("   ")));
        QVERIFY(!Lectura::EsSeparador(QStringLiteral("-Sí.")));
    }
};

QTEST_MAIN(TstLectura)
#include "tst_lectura.moc"
