#include "app/BusquedaObras.h"
#include "corpus/ModCelda.h"
#include "corpus/ModLeyendas.h"
#include "corpus/ModLeyendas2.h"
#include "shell/Arranque.h"
#include "shell/ModVar.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <limits>

using namespace BusquedaObras;

namespace {
// A handful of texts, one or two per section, laid out as the works are: poems with their
// indented stanzas and tabbed verses, prose with CR LF between paragraphs.
std::vector<Texto> fixture()
{
    return {
        {Seccion::Rimas, 3, 0, QStringLiteral("Rima 3"),
         QStringLiteral("   La flor del camino\r\n\tse abre al corazón;\r\n\r\n   y el Corazón despierta\r\nuna FLOR.\r\n")},
        {Seccion::Rimas, 42, 0, QStringLiteral("Rima 42"), QStringLiteral("   Sin flores el jardín\r\nde la Ñora.\r\n")},
        {Seccion::Leyendas, 3, 3, QStringLiteral("El juglar de Montesclaros, capítulo III"),
         QStringLiteral("El juglar cantaba junto al puente. El corazon del río.\r\n\r\nCorazón, decía la gente.")},
        {Seccion::Cartas, 3, 2, QStringLiteral("Carta IV, página 2"),
         QStringLiteral("Querida Oralda: el puente ha caído.\r\n")},
        {Seccion::Documentacion, 1, 0, QStringLiteral("Documentación: Biografía"),
         QStringLiteral("Nació junto al puente viejo. \r\nSu madre le enseñó la flor de las letras.\r\n")},
    };
}

QString fila(const Obras &obras, const Acierto &a)
{
    const Contexto c = obras.ContextoDe(a);
    return obras.TextoDe(a.texto).lugar + QStringLiteral(": ") + c.antes + QLatin1Char('[') + c.hallado +
           QLatin1Char(']') + c.despues;
}
}

class TstBusquedaObras : public QObject {
    Q_OBJECT

private slots:
    void aciertosPorSeccion_data()
    {
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<bool>("enteras");
        QTest::addColumn<bool>("sinAcentos");
        QTest::addColumn<QList<int>>("cuentas");  // Rimas, Leyendas, Cartas, Documentación
        QTest::addColumn<QStringList>("filas");    // every hit: place, context, the hit in []

        QTest::newRow("una palabra en tres secciones")
            << QStringLiteral("puente") << false << false << QList<int>{0, 1, 1, 1}
            << QStringList{QStringLiteral("El juglar de Montesclaros, capítulo III: El juglar cantaba junto al [puente]. El corazon del río. Corazón, decía la gente."),
                           QStringLiteral("Carta IV, página 2: Querida Oralda: el [puente] ha caído."),
                           QStringLiteral("Documentación: Biografía: Nació junto al [puente] viejo. Su madre le enseñó la flor de las letras.")};
        // The small accented letter finds its capital, never the plain letter.
        QTest::newRow("el acento cuenta")
            << QStringLiteral("CORAZÓN") << false << false << QList<int>{2, 1, 0, 0}
            << QStringList{QStringLiteral("Rima 3: La flor del camino / se abre al [corazón]; // y el Corazón despierta / una FLOR."),
                           QStringLiteral("Rima 3: … camino / se abre al corazón; // y el [Corazón] despierta / una FLOR."),
                           QStringLiteral("El juglar de Montesclaros, capítulo III: … junto al puente. El corazon del río. [Corazón], decía la gente.")};
        QTest::newRow("sin el acento, solo la letra sin él")
            << QStringLiteral("corazon") << false << false << QList<int>{0, 1, 0, 0}
            << QStringList{QStringLiteral("El juglar de Montesclaros, capítulo III: El juglar cantaba junto al puente. El [corazon] del río. Corazón, decía la gente.")};
        QTest::newRow("acentos ignorados") << QStringLiteral("corazon") << false << true << QList<int>{2, 2, 0, 0} << QStringList();
        QTest::newRow("acentos ignorados, escrito con acento") << QStringLiteral("Corazón") << false << true << QList<int>{2, 2, 0, 0} << QStringList();
        // The eñe is a letter of its own, also with the accents ignored.
        QTest::newRow("la eñe no es una ene") << QStringLiteral("nora") << false << true << QList<int>{0, 0, 0, 0} << QStringList();
        QTest::newRow("la eñe con acentos ignorados") << QStringLiteral("ñora") << false << true << QList<int>{1, 0, 0, 0} << QStringList();
        // A word that ends a verse: the line break is shown, and the verse after it.
        QTest::newRow("al final de un verso")
            << QStringLiteral("camino") << false << false << QList<int>{1, 0, 0, 0}
            << QStringList{QStringLiteral("Rima 3: La flor del [camino] / se abre al corazón; // y el Corazón despierta / una …")};
        QTest::newRow("la última palabra del poema")
            << QStringLiteral("una flor.") << false << false << QList<int>{1, 0, 0, 0}
            << QStringList{QStringLiteral("Rima 3: … al corazón; // y el Corazón despierta / [una FLOR.]")};
        QTest::newRow("dentro de otras palabras") << QStringLiteral("flor") << false << false << QList<int>{3, 0, 0, 1} << QStringList();
        QTest::newRow("palabras enteras") << QStringLiteral("flor") << true << false << QList<int>{2, 0, 0, 1} << QStringList();
        QTest::newRow("palabras enteras, con un signo al borde")
            << QStringLiteral("Oralda:") << true << false << QList<int>{0, 0, 1, 0} << QStringList();
        QTest::newRow("dos palabras") << QStringLiteral("junto al") << true << false << QList<int>{0, 1, 0, 1} << QStringList();
        // A search text with its accent typed apart (o and the combining acute) is composed first.
        QTest::newRow("acento aparte")
            << (QStringLiteral("cantaba junto al puente. El corazon del r") + QChar(u'i') + QChar(0x0301) + QStringLiteral("o"))
            << false << false << QList<int>{0, 1, 0, 0} << QStringList();
        QTest::newRow("acento aparte, acentos ignorados")
            << (QStringLiteral("coraz") + QChar(u'o') + QChar(0x0301) + QStringLiteral("n")) << false << true
            << QList<int>{2, 2, 0, 0} << QStringList();
    }

    void aciertosPorSeccion()
    {
        QFETCH(QString, buscado);
        QFETCH(bool, enteras);
        QFETCH(bool, sinAcentos);
        QFETCH(QList<int>, cuentas);
        QFETCH(QStringList, filas);
        const Obras obras(fixture());
        Opciones o;
        o.palabrasEnteras = enteras;
        o.sinAcentos = sinAcentos;
        const Resultado r = obras.Buscar(buscado, o);
        QCOMPARE(QList<int>(r.cuentas.begin(), r.cuentas.end()), cuentas);
        int total = 0;
        for (int n : cuentas)
            total += n;
        QCOMPARE(int(r.aciertos.size()), total);
        QCOMPARE(r.aviso.isEmpty(), total > 0);
        // In the order of the works: by section, then by text, then by place.
        QVERIFY(std::is_sorted(r.aciertos.begin(), r.aciertos.end(), [](const Acierto &a, const Acierto &b) {
            return a.texto != b.texto ? a.texto < b.texto : a.inicio < b.inicio;
        }));
        if (!filas.isEmpty()) {
            QStringList vistas;
            for (const Acierto &a : r.aciertos)
                vistas << fila(obras, a);
            QCOMPARE(vistas, filas);
        }
        // Every hit names the characters of the text that the search matched.
        for (const Acierto &a : r.aciertos)
            QCOMPARE(Preparar(obras.TextoDe(a.texto).texto.mid(a.inicio, a.largo), sinAcentos), Preparar(buscado, sinAcentos));
    }

    void contextoCortadoEnPalabras()
    {
        QString largo;
        for (int i = 0; i < 40; ++i)
            largo += QStringLiteral("palabra%1 ").arg(i);
        const Obras obras({{Seccion::Leyendas, 0, 1, QStringLiteral("L"), largo + QStringLiteral("AQUÍ ") + largo}});
        const Resultado r = obras.Buscar(QStringLiteral("aquí"));
        QCOMPARE(int(r.aciertos.size()), 1);
        const Contexto c = obras.ContextoDe(r.aciertos.front());
        QVERIFY(c.antes.startsWith(QStringLiteral("… palabra")));
        QVERIFY(c.antes.size() <= 48);
        QVERIFY(c.despues.endsWith(QStringLiteral(" …")));
        QVERIFY(c.despues.size() <= 66);
        QCOMPARE(c.hallado, QStringLiteral("AQUÍ"));
        // Whole words at each cut.
        QVERIFY(QRegularExpression(QStringLiteral("^… (palabra\\d+ )+$")).match(c.antes).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^( palabra\\d+)+ …$")).match(c.despues).hasMatch());
    }

    void entradaSinSentido_data()
    {
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("avisoSinAcentos");  // when it differs
        const QString escriba = QStringLiteral("Escriba la palabra o las palabras que quiere buscar.");
        QTest::newRow("vacía") << QString() << escriba << QString();
        QTest::newRow("solo blancos") << QStringLiteral("   \t  ") << escriba << QString();
        QTest::newRow("blancos duros") << QString(QChar(0x00A0)) + QStringLiteral("  ") << escriba << QString();
        QTest::newRow("fuera de Latin-1") << QStringLiteral("flor ☃") << QStringLiteral("El carácter «☃» no aparece en ninguna de las obras.") << QString();
        QTest::newRow("fuera del plano básico") << QStringLiteral("rosa 🌹") << QStringLiteral("El carácter «🌹» no aparece en ninguna de las obras.") << QString();
        // An accent that composes with nothing is named by its code: alone it cannot be read.
        // With the accents ignored it is dropped, and the letter is looked for alone.
        QTest::newRow("un acento suelto") << QStringLiteral("q") + QChar(0x0301)
                                          << QStringLiteral("El carácter «U+0301» no aparece en ninguna de las obras.")
                                          << QStringLiteral("«q") + QChar(0x0301) + QStringLiteral("» no aparece en las obras.");
        QTest::newRow("una letra de otro alfabeto") << QStringLiteral("λ") << QStringLiteral("El carácter «Λ» no aparece en ninguna de las obras.") << QString();
        QTest::newRow("diez mil caracteres") << QString(10000, QLatin1Char('a'))
                                             << QStringLiteral("«") + QString(40, QLatin1Char('a')) + QStringLiteral("…» no aparece en las obras.") << QString();
        QTest::newRow("no está") << QStringLiteral("  alondra ") << QStringLiteral("«alondra» no aparece en las obras.") << QString();
    }

    void entradaSinSentido()
    {
        QFETCH(QString, buscado);
        QFETCH(QString, aviso);
        QFETCH(QString, avisoSinAcentos);
        const Obras obras(fixture());
        // Quick, the quickest of three tries (a busy machine stretches some of them): no input,
        // however long, makes the search slow.
        qint64 msMinimo = std::numeric_limits<qint64>::max();
        for (int vez = 0; vez < 3; ++vez) {
            QElapsedTimer reloj;
            reloj.start();
            for (bool sinAcentos : {false, true}) {
                Opciones o;
                o.sinAcentos = sinAcentos;
                o.palabrasEnteras = sinAcentos;
                const Resultado r = obras.Buscar(buscado, o);
                QVERIFY(r.aciertos.empty());
                QCOMPARE(r.aviso, sinAcentos && !avisoSinAcentos.isEmpty() ? avisoSinAcentos : aviso);
            }
            msMinimo = std::min(msMinimo, reloj.elapsed());
        }
        QVERIFY2(msMinimo < 1000, qPrintable(QStringLiteral("%1 ms").arg(msMinimo)));
    }

    void laObraEnteraEnMenosDeUnFotograma()
    {
        ModVar mv;
        Arranque::LlenarRomanos(mv);
        ModLeyendas::CargarLeyendas(mv);
        ModLeyendas2::CargarLeyendas2(mv);
        ModCelda::CargarCartas(mv);
        QElapsedTimer preparar;
        preparar.start();
        const Obras obras(TextosDeLaObra(mv));
        qInfo("La obra entera preparada (copias en mayúsculas y sin acentos) en %lld ms", preparar.elapsed());
        QVERIFY(obras.Caracteres() > 500000);
        QCOMPARE(obras.TextoDe(42).lugar, QStringLiteral("Rima 42"));

        struct Caso { const char *palabra; bool enteras, sinAcentos; };
        for (const Caso &c : {Caso{"de", false, false}, Caso{"que", true, false}, Caso{"corazon", false, true},
                              Caso{"el puente", true, true}}) {
            Opciones o;
            o.palabrasEnteras = c.enteras;
            o.sinAcentos = c.sinAcentos;
            std::vector<qint64> tiempos;
            Resultado r;
            for (int vez = 0; vez < 15; ++vez) {
                QElapsedTimer reloj;
                reloj.start();
                r = obras.Buscar(QString::fromUtf8(c.palabra), o);
                tiempos.push_back(reloj.nsecsElapsed());
            }
            std::sort(tiempos.begin(), tiempos.end());
            const double ms = double(tiempos[tiempos.size() / 2]) / 1e6;
            qInfo("«%s»%s%s: %d aciertos en %d caracteres, %.2f ms", c.palabra, c.enteras ? ", palabras enteras" : "",
                  c.sinAcentos ? ", sin acentos" : "", int(r.aciertos.size()), obras.Caracteres(), ms);
            QVERIFY(!r.aciertos.empty());
            // The quickest run: a busy machine stretches some of them (the median of a loaded
            // run beside a build reached 55 ms), hardly every one; a search gone slow is slow in
            // all of them.
            const double msMinimo = double(tiempos.front()) / 1e6;
            QVERIFY2(msMinimo < 16.0, qPrintable(QStringLiteral("%1 ms").arg(msMinimo)));
        }
        // Every section has its places.
        const Resultado r = obras.Buscar(QStringLiteral("puente"));
        for (int s = 0; s < NumSecciones; ++s)
            QVERIFY2(r.cuentas[std::size_t(s)] > 0, qPrintable(NombreSeccion(Seccion(s))));
    }
};

QTEST_GUILESS_MAIN(TstBusquedaObras)
#include "tst_busquedaobras.moc"
