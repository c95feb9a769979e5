#include "corpus/Datos.h"
#include "corpus/Glosario.h"

#include <QStandardPaths>
#include <QtTest>

namespace {
// Every text the glossary explains, as the program holds it.
std::vector<QString> textosDeLasObras()
{
    std::vector<QString> v;
    for (int i = 0; i < Datos::numArchivos; ++i) {
        const QString ruta = QString::fromLatin1(Datos::archivos[i].ruta);
        if (ruta != Glosario::Ruta && ruta != QLatin1String("gallery/creditos.txt"))
            v.push_back(Datos::Texto(ruta));
    }
    return v;
}

const char *Pequeno =
    "# a comment\n"
    "canónigo | canónigo, canónigos | Del cabildo.\n"
    "canónigo doctoral | canónigo doctoral | El letrado del cabildo.\n"
    "\n"
    "torno | | Del convento.\n"
    "legua | legua, leguas | Camino de una hora.\n";
}

class TstGlosario : public QObject {
    Q_OBJECT
private slots:
    void elDelProgramaEstaEnLosTextos()
    {
        QStringList faltas;
        const std::vector<Glosario::Entrada> leidas = Glosario::Leer(Datos::Texto(Glosario::Ruta), &faltas);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
        QVERIFY2(leidas.size() > 100, qPrintable(QString::number(leidas.size())));
        // Every form stands in some text: a rewritten text that drops one names entry and form.
        const QStringList ausentes = Glosario::Revisar(leidas, textosDeLasObras());
        QVERIFY2(ausentes.isEmpty(), qPrintable(ausentes.join(QLatin1Char('\n'))));
        // The program's order is the dictionary's: «ñ» after «n», accents not a letter of their own.
        const std::vector<Glosario::Entrada> &e = Glosario::Entradas();
        QCOMPARE(e.size(), leidas.size());
        QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
        for (std::size_t i = 1; i < e.size(); ++i)
            QVERIFY2(orden.compare(e[i - 1].lema, e[i].lema) < 0, qPrintable(e[i - 1].lema + " / " + e[i].lema));
        for (const Glosario::Entrada &en : e) {
            QVERIFY2(!en.definicion.isEmpty() && !en.formas.isEmpty(), qPrintable(en.lema));
            for (QChar c : en.lema + en.definicion + en.formas.join(QLatin1Char(',')))
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0xff, qPrintable(en.lema));
        }
    }

    void unaLineaQueNoEsEntradaSeNombra_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("falta");
        QTest::newRow("sin definición") << "legua | leguas |\n" << "line 1: a headword and a definition are needed";
        QTest::newRow("dos campos") << "# x\nlegua | Camino.\n" << "line 2: not «headword | forms | definition»";
        QTest::newRow("lema dos veces") << "legua | | A.\nvara | | B.\nlegua | leguas | C.\n" << "line 3: «legua» is defined already on line 1";
        QTest::newRow("forma de dos") << "real | reales | A.\nreal de a ocho | reales | B.\n"
                                      << "line 2: the form «reales» of «real de a ocho» is a form of the entry on line 1 too";
    }
    void unaLineaQueNoEsEntradaSeNombra()
    {
        QFETCH(QString, texto);
        QFETCH(QString, falta);
        QStringList faltas;
        Glosario::Leer(texto, &faltas);
        QCOMPARE(faltas.size(), 1);
        QVERIFY2(faltas.first().endsWith(falta), qPrintable(faltas.first()));
        QVERIFY(faltas.first().startsWith(Glosario::Ruta));
    }

    void unaFormaQueYaNoEstaNombraEntradaYForma()
    {
        const std::vector<Glosario::Entrada> e = Glosario::Leer(QString::fromUtf8(Pequeno));
        const QStringList faltas = Glosario::Revisar(e, {QStringLiteral("Dos leguas de camino.\r\n"),
                                                         QStringLiteral("El canónigo doctoral, en el torno.")});
        QCOMPARE(faltas, QStringList({
            QStringLiteral("corpus/glosario.txt, line 2: the form «canónigos» of «canónigo» stands in no text (mend the form, or drop it)"),
            QStringLiteral("corpus/glosario.txt, line 6: the form «legua» of «legua» stands in no text (mend the form, or drop it)")}));
    }

    void laPalabraEnUnaPosicion_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("posicion");
        QTest::addColumn<QString>("lema");   // empty: none
        QTest::addColumn<QString>("hallado");
        QTest::newRow("en medio") << "Dos leguas largas." << 6 << "legua" << "leguas";
        QTest::newRow("al final de la palabra") << "Dos leguas largas." << 10 << "legua" << "leguas";
        QTest::newRow("mayúscula") << "Leguas y leguas." << 0 << "legua" << "Leguas";
        QTest::newRow("toda mayúscula no") << "LEGUAS" << 2 << "" << "";
        QTest::newRow("dentro de otra") << "Lo tornó al entorno." << 15 << "" << "";
        QTest::newRow("la forma más larga") << "El canónigo doctoral dijo." << 5 << "canónigo doctoral" << "canónigo doctoral";
        QTest::newRow("en su segunda palabra") << "El canónigo doctoral dijo." << 16 << "canónigo doctoral" << "canónigo doctoral";
        QTest::newRow("partida por la línea") << "El canónigo\r\ndoctoral." << 14 << "canónigo doctoral" << "canónigo\r\ndoctoral";
        QTest::newRow("con una coma no") << "El canónigo, doctoral." << 5 << "canónigo" << "canónigo";
        QTest::newRow("entre palabras") << "El canónigo dijo." << 2 << "" << "";
    }
    void laPalabraEnUnaPosicion()
    {
        QFETCH(QString, texto);
        QFETCH(int, posicion);
        QFETCH(QString, lema);
        QFETCH(QString, hallado);
        const std::vector<Glosario::Entrada> e = Glosario::Leer(QString::fromUtf8(Pequeno));
        const auto h = Glosario::En(texto, posicion, e);
        QCOMPARE(h.has_value(), !lema.isEmpty());
        if (h) {
            QCOMPARE(e[std::size_t(h->entrada)].lema, lema);
            QCOMPARE(texto.mid(h->inicio, h->largo), hallado);
        }
    }

    void lasPalabrasQueFaltan()
    {
        const std::vector<Glosario::Entrada> e = Glosario::Leer(QString::fromUtf8(Pequeno));
        // Names of the world page, forms (also capitalised), numerals and repeats are left out.
        QCOMPARE(Glosario::SinEntrada({"Navalzarza", "leguas", "Leguas", "camaranchón", "XIV", "camaranchón", "ansí"},
                                      QStringLiteral("- Navalzarza: la aldea."), e),
                 QStringList({"camaranchón", "ansí"}));
        if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty())
            QSKIP("hunspell is missing: the list of unknown words needs it (Debian: hunspell hunspell-es)");
        QString error;
        const QStringList d = Glosario::Desconocidas({QStringLiteral("La hacendera del concejo, ansí dicen,\r\n"),
                                                      QStringLiteral("en el camaranchón.")}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(d, QStringList({"ansí", "camaranchón"}));
    }
};

QTEST_GUILESS_MAIN(TstGlosario)
#include "tst_glosario.moc"
