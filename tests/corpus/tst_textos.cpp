#include "corpus/Comprobador.h"
#include "corpus/Datos.h"
#include "corpus/ModCelda.h"
#include "corpus/ModLeyendas.h"
#include "corpus/ModLeyendas2.h"
#include "corpus/Textos.h"
#include "shell/ModVar.h"

#include <QtTest>

namespace {
// The works written so far; each must be complete. A work that is not in the list may still be
// present while it is being written, and is then checked too.
const QList<int> LeyendasEscritas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const QList<int> CartasEscritas = {1, 2, 3, 4, 5, 6, 7, 8, 9};

template <typename Ruta>
QList<int> presentes(int obras, int maxUnidades, Ruta ruta, const QList<int> &exigidas)
{
    QList<int> lista = exigidas;
    for (int obra = 1; obra <= obras; ++obra)
        for (int u = 1; u <= maxUnidades; ++u)
            if (!Datos::Texto(ruta(obra, u)).isNull() && !lista.contains(obra))
                lista << obra;
    return lista;
}

ModVar llenada()
{
    ModVar mv;
    ModLeyendas::CargarLeyendas(mv);
    ModLeyendas2::CargarLeyendas2(mv);
    ModCelda::CargarCartas(mv);
    return mv;
}
}

class TstTextos : public QObject {
    Q_OBJECT
private slots:
    void lasLeyendasCumplenSusReglas()
    {
        const ModVar mv = llenada();
        const QStringList faltas = Comprobador::RevisarLeyendas(
            mv.TextoLeyenda, presentes(Textos::NumLeyendas, 10, Textos::RutaCapitulo, LeyendasEscritas));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void lasCartasCumplenSusReglas()
    {
        const ModVar mv = llenada();
        const QStringList faltas = Comprobador::RevisarCartas(
            mv.TextoCarta, presentes(Textos::NumCartas, 4, Textos::RutaPagina, CartasEscritas));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void ningunaFraseLargaSeRepite()
    {
        const ModVar mv = llenada();
        const QStringList faltas = Comprobador::RevisarFrasesRepetidas(mv.TextoLeyenda) +
                                   Comprobador::RevisarFrasesRepetidas(mv.TextoCarta);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void laTablaDeLeyendasEstaEntera()
    {
        const ModVar mv = llenada();
        int llenas = 0, total = 0;
        int corta = 0, larga = 0;
        for (int l = 1; l <= 16; ++l)
            for (int c = 1; c <= 10; ++c) {
                const int n = int(mv.TextoLeyenda(l, c).size());
                if (!n)
                    continue;
                ++llenas;
                total += n;
                if (!corta || n < int(mv.TextoLeyenda(corta / 100, corta % 100).size()))
                    corta = l * 100 + c;
                if (!larga || n > int(mv.TextoLeyenda(larga / 100, larga % 100).size()))
                    larga = l * 100 + c;
            }
        QCOMPARE(llenas, 60);
        QCOMPARE(total, 407530);
        QCOMPARE(corta, 1406);   // legend 14, chapter 6
        QCOMPARE(larga, 502);    // legend 5, chapter 2
        QVERIFY(!mv.TextoLeyenda(11, 4).contains(QLatin1Char('\n')));
        QVERIFY(mv.TextoLeyenda(4, 2).endsWith(QStringLiteral("\r\n\r\n")));
    }

    void laTablaDeCartasEstaEntera()
    {
        const ModVar mv = llenada();
        int llenas = 0, total = 0;
        for (int k = 1; k <= 9; ++k)
            for (int p = 1; p <= 4; ++p)
                if (const int n = int(mv.TextoCarta(k, p).size())) {
                    ++llenas;
                    total += n;
                }
        QCOMPARE(llenas, 24);
        QCOMPARE(total, 204830);
        QVERIFY(mv.TextoCarta(9, 1).startsWith(QStringLiteral("   ")));
        QVERIFY(mv.TextoCarta(9, 3).endsWith(QStringLiteral("\r\n\r\n16 de junio, 1859")));
    }

    void losTitulos()
    {
        const QStringList faltas = Comprobador::RevisarTitulos(Textos::TitulosLeyendas(), Textos::TituloCartas());
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
        QCOMPARE(Textos::TitulosLeyendas().size(), 16);
        QCOMPARE(Textos::TitulosLeyendas().first(), QStringLiteral("La dama del lago helado"));
    }

    void lasCeldasSeLeenPorObraYUnidad()
    {
        const ModVar mv = llenada();
        QCOMPARE(mv.TextoLeyenda(1, 1).size(), 13729);
        QVERIFY(mv.TextoLeyenda(1, 1).startsWith(QLatin1Char('(')));
        QVERIFY(mv.TextoLeyenda(1, 1).contains(QStringLiteral("\r\n\r\n   ")));
        QVERIFY(!mv.TextoLeyenda(1, 1).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        QCOMPARE(mv.TextoLeyenda(2, 2).size(), 23432);
        QVERIFY(mv.TextoLeyenda(1, 5).isEmpty());
        for (int l = 1; l <= 16; ++l)
            for (int c = 8; c <= 10; ++c)
                QVERIFY(mv.TextoLeyenda(l, c).isEmpty());
        QCOMPARE(mv.TextoCarta(1, 4).size(), 7684);
        QVERIFY(mv.TextoCarta(1, 1).startsWith(QStringLiteral("   Queridos amigos: ")));
        QVERIFY(mv.TextoCarta(2, 3).isEmpty());
        for (int k = 2; k <= 9; ++k)
            QVERIFY(mv.TextoCarta(k, 4).isEmpty());
        // Accented letters arrive as themselves, not as their UTF-8 bytes.
        QVERIFY(mv.TextoCarta(1, 1).contains(QChar(0xE1)) || mv.TextoCarta(1, 1).contains(QChar(0xF3)));
    }

    void llenarDosVecesDejaLosMismosTextos()
    {
        ModVar mv = llenada();
        const ModVar antes = mv;
        ModLeyendas::CargarLeyendas(mv);
        ModLeyendas2::CargarLeyendas2(mv);
        ModCelda::CargarCartas(mv);
        for (int l = 1; l <= 16; ++l)
            for (int c = 1; c <= 10; ++c)
                QCOMPARE(mv.TextoLeyenda(l, c), antes.TextoLeyenda(l, c));
        for (int k = 1; k <= 9; ++k)
            for (int p = 1; p <= 4; ++p)
                QCOMPARE(mv.TextoCarta(k, p), antes.TextoCarta(k, p));
    }

    void cadaUnidadCabeEnUnEnteroDe16Bits()
    {
        for (int l = 1; l <= Textos::NumLeyendas; ++l)
            for (int n : Textos::LongitudesLeyenda(l))
                QVERIFY(n < 32768);
        for (int k = 1; k <= Textos::NumCartas; ++k)
            for (int n : Textos::LongitudesCarta(k))
                QVERIFY(n < 32768);
    }
};

QTEST_APPLESS_MAIN(TstTextos)
#include "tst_textos.moc"
