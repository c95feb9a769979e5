#include "corpus/Comprobador.h"
#include "corpus/Textos.h"
#include "shell/ModVar.h"

#include <QtTest>
#include <functional>

using Cambio = std::function<void(ModVar &)>;
Q_DECLARE_METATYPE(Cambio)

namespace {
const QString S = QStringLiteral("\r\n\r\n");

// Blocks joined by empty lines, the last paragraph stretched so the text has exactly `largo`
// characters.
QString aMedida(QStringList bloques, int largo, const QString &final = QString())
{
    const int resto = largo - int(bloques.join(S).size()) - int(final.size()) - 5 - int(S.size());
    bloques << QStringLiteral("   ") + QString(resto, QLatin1Char('a')) + QStringLiteral("b.");
    return bloques.join(S) + final;
}

// A valid letter 4 and a valid legend 1, built from the rules alone.
void cartaCuatro(Tabla2<QString, 9, 4> &t)
{
    t(4, 1) = aMedida({QStringLiteral("   Queridos amigos: la nieve."), QStringLiteral("   -Ya baja -dijo.")}, 9866);
    QString cierre = S + Textos::Periodico + S + QStringLiteral("9 de diciembre, 1858");
    t(4, 2) = aMedida({QStringLiteral("   Otra noche.")}, 8197, cierre);
}

void leyendaUno(Tabla2<QString, 16, 10> &t)
{
    const int largos[] = {13729, 6104, 9139, 697};
    t(1, 1) = aMedida({QStringLiteral("(Leyenda de la sierra)"), QStringLiteral("   Era invierno.")}, largos[0]);
    for (int c = 2; c <= 4; ++c)
        t(1, c) = aMedida({QStringLiteral("   Sigue.")}, largos[c - 1]);
}
}

class TstComprobador : public QObject {
    Q_OBJECT
private slots:
    void unaFraseLargaRepetidaSeSenala()
    {
        Tabla2<QString, 16, 10> t;
        t(1, 1) = QStringLiteral("   Era una noche de enero y la nieve cubría el valle entero. Nadie salió.");
        // The same sentence, inside other quotation marks and line breaks, two works further on.
        t(3, 2) = QStringLiteral("   Lo recuerdo. «Era una noche de enero y la nieve cubría el valle   entero».\r\n\r\n   Nadie salió.");
        // Eight words or fewer may stand twice.
        t(4, 1) = QStringLiteral("   Nadie salió de casa aquella noche de enero.");
        t(5, 1) = QStringLiteral("   Nadie salió de casa aquella noche de enero.");
        const QStringList faltas = Comprobador::RevisarFrasesRepetidas(t);
        QCOMPARE(faltas.size(), 1);
        QVERIFY2(faltas.first().startsWith(QStringLiteral("corpus/leyendas/03/2.txt: a sentence that stands in corpus/leyendas/01/1.txt too")),
                 qPrintable(faltas.first()));
    }

    void textosBienHechosNoDanFaltas()
    {
        ModVar mv;
        cartaCuatro(mv.TextoCarta);
        leyendaUno(mv.TextoLeyenda);
        QCOMPARE(Comprobador::RevisarCartas(mv.TextoCarta, {4}), QStringList());
        QCOMPARE(Comprobador::RevisarLeyendas(mv.TextoLeyenda, {1}), QStringList());
    }

    void cadaFaltaSeNombraConSuArchivo_data()
    {
        QTest::addColumn<Cambio>("cambio");
        QTest::addColumn<QString>("falta");
        auto fila = [](const char *nombre, Cambio c, const char *falta) {
            QTest::newRow(nombre) << c << QString::fromUtf8(falta);
        };
        fila("a letter page a character short",
             [](ModVar &m) { m.TextoCarta(4, 1).chop(1); }, "corpus/cartas/04/1.txt: length 9865, expected 9866 (1 short)");
        fila("a tab", [](ModVar &m) { m.TextoCarta(4, 1)[40] = QLatin1Char('\t'); }, "corpus/cartas/04/1.txt: line 3: a tab");
        fila("a lone line feed", [](ModVar &m) { m.TextoCarta(4, 1)[40] = QLatin1Char('\n'); },
             "a line feed without a carriage return");
        fila("a curly quote", [](ModVar &m) { m.TextoCarta(4, 1)[40] = QChar(0x201C); }, "U+201c, outside Latin-1");
        fila("no salutation", [](ModVar &m) { m.TextoCarta(4, 1).replace(QStringLiteral("Queridos amigos:"), QStringLiteral("Queridos señores")); },
             "corpus/cartas/04/1.txt: line 1: the first paragraph must open with");
        fila("two spaces before a paragraph", [](ModVar &m) { m.TextoCarta(4, 1).replace(QStringLiteral("   -Ya"), QStringLiteral("  --Ya")); },
             "corpus/cartas/04/1.txt: line 3: not a paragraph opened by exactly three spaces");
        fila("two empty lines", [](ModVar &m) { m.TextoCarta(4, 1).replace(QStringLiteral("\r\n\r\n   -Ya"), QStringLiteral("\r\n\r\n\r\n-Ya")); },
             "more than one empty line between blocks");
        fila("a hard break inside a paragraph", [](ModVar &m) { m.TextoCarta(4, 1).replace(QStringLiteral("la nieve."), QStringLiteral("la\r\nnieve")); },
             "a block holds a line break");
        fila("a trailing line break", [](ModVar &m) { m.TextoCarta(4, 2).replace(m.TextoCarta(4, 2).size() - 2, 2, QStringLiteral("\r\n")); },
             "corpus/cartas/04/2.txt: ends with a line break");
        fila("a wrong date line", [](ModVar &m) { m.TextoCarta(4, 2).replace(QStringLiteral("9 de diciembre, 1858"), QStringLiteral("9 de Diciembre, 1858")); },
             "the closing date line must read like");
        fila("another periodical", [](ModVar &m) { m.TextoCarta(4, 2).replace(QStringLiteral("Martes"), QStringLiteral("Lunes!")); },
             "the closing block must name the periodical");
        fila("a page above the count", [](ModVar &m) { m.TextoCarta(4, 3) = QStringLiteral("   x."); },
             "corpus/cartas/04/3.txt: cell must be empty, holds 5 characters");
        fila("a missing page", [](ModVar &m) { m.TextoCarta(4, 2).clear(); }, "corpus/cartas/04/2.txt: missing");
        fila("no subtitle", [](ModVar &m) { m.TextoLeyenda(1, 1).replace(QStringLiteral("(Leyenda de la sierra)"), QStringLiteral(" Leyenda de la sierra ")); },
             "corpus/leyendas/01/1.txt: line 1: the first block must be the subtitle line");
        fila("a star separator where none belongs", [](ModVar &m) { m.TextoLeyenda(1, 2).prepend(QStringLiteral("* * * * * *") + S); },
             "corpus/leyendas/01/2.txt: 1 star separator lines, expected 0");
        fila("a chapter 8", [](ModVar &m) { m.TextoLeyenda(5, 8) = QStringLiteral("   x."); },
             "corpus/leyendas/05/8.txt: cell must be empty");
        fila("a leading line break", [](ModVar &m) { m.TextoLeyenda(1, 4).replace(0, 2, QStringLiteral("\r\n")); },
             "corpus/leyendas/01/4.txt: starts with a line break");
    }
    void cadaFaltaSeNombraConSuArchivo()
    {
        QFETCH(Cambio, cambio);
        QFETCH(QString, falta);
        ModVar mv;
        cartaCuatro(mv.TextoCarta);
        leyendaUno(mv.TextoLeyenda);
        cambio(mv);
        const QStringList faltas = Comprobador::RevisarCartas(mv.TextoCarta, {4}) +
                                   Comprobador::RevisarLeyendas(mv.TextoLeyenda, {1});
        const bool hallada = std::any_of(faltas.begin(), faltas.end(), [&](const QString &f) { return f.contains(falta); });
        QVERIFY2(hallada, qPrintable(QStringLiteral("wanted «%1», got:\n%2").arg(falta, faltas.join(QLatin1Char('\n')))));
    }

    void losTitulosHanDeSerDieciseis()
    {
        QStringList quince;
        for (int i = 0; i < 15; ++i)
            quince << QStringLiteral("Título %1").arg(i);
        QVERIFY(!Comprobador::RevisarTitulos(quince, QStringLiteral("Cartas")).isEmpty());
        QVERIFY(Comprobador::RevisarTitulos(quince << QStringLiteral("Otro"), QStringLiteral("Cartas")).isEmpty());
        QVERIFY(!Comprobador::RevisarTitulos(quince, QString()).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TstComprobador)
#include "tst_comprobador.moc"
