#include "shell/ModVar.h"
#include "shell/Arranque.h"

#include <QtTest>

class TstModVar : public QObject {
    Q_OBJECT
private slots:
    void textoFijoGuardaExactamenteSuAncho_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("leido");
        QTest::newRow("one digit is padded") << "7" << "7 ";
        QTest::newRow("exact width") << "42" << "42";
        QTest::newRow("longer keeps its start") << "123" << "12";
        QTest::newRow("empty is all padding") << "" << "  ";
    }
    void textoFijoGuardaExactamenteSuAncho()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, leido);
        TextoFijo<2> t;
        t = guardado;
        QCOMPARE(t.texto(), leido);
        QCOMPARE(QString(t).size(), 2);
    }

    void romanosTraenSuRelleno()
    {
        ModVar mv;
        Arranque::LlenarRomanos(mv);
        QCOMPARE(QString(mv.Romanos(4)), QStringLiteral("IV      "));
        QCOMPARE(QString(mv.Romanos(8)), QStringLiteral("VIII    "));
        QCOMPARE(QString(mv.Romanos(10)), QStringLiteral("X       "));
        QCOMPARE(QString(mv.Romanos(11)), QString(8, QLatin1Char(' ')));
    }

    void valoresDeInicio()
    {
        const ModVar mv;
        QCOMPARE(mv.RimaActual, qint16(0));
        QCOMPARE(mv.PosBusqueda, qint16(0));
        QCOMPARE(mv.CopiaPedida, Falso);
        QCOMPARE(mv.Favoritas(1), qint16(0));
        QCOMPARE(mv.Favoritas(10), qint16(0));
        QVERIFY(mv.TextoLeyenda(16, 10).isEmpty());
        QVERIFY(mv.TextoCarta(9, 4).isEmpty());
    }

    void tablasDeTextosGuardanLaPrimeraDimensionSeguida()
    {
        ModVar mv;
        mv.TextoLeyenda(3, 2) = QStringLiteral("tres-dos");
        mv.TextoCarta(9, 1) = QStringLiteral("nueve-uno");
        QCOMPARE(mv.TextoLeyenda.bloque()[(3 - 1) + 16 * (2 - 1)], QStringLiteral("tres-dos"));
        QCOMPARE(mv.TextoCarta.bloque()[8], QStringLiteral("nueve-uno"));
    }

    void indicesFueraDeLaTablaNoLeenMemoriaAjena()
    {
        ModVar mv;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, mv.Favoritas(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, mv.Favoritas(11));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, mv.TextoLeyenda(17, 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, mv.TextoCarta(1, 5));
    }
};

QTEST_APPLESS_MAIN(TstModVar)
#include "tst_modvar.moc"
