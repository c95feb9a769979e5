#include "edicion/Libro.h"
#include "corpus/Datos.h"
#include "corpus/Glosario.h"
#include "corpus/Textos.h"
#include "gallery/Documentos.h"
#include "poems/Rimas.h"

#include <QtTest>

using namespace Edicion;

namespace {
// The kinds of the blocks, one letter each, so that a case reads in one line.
QString tipos(const QList<Bloque> &bloques)
{
    QString s;
    for (const Bloque &b : bloques) {
        switch (b.tipo) {
        case Tipo::Parrafo: s += QLatin1Char('P'); break;
        case Tipo::Estrofa: s += QLatin1Char('E'); break;
        case Tipo::Subtitulo: s += QLatin1Char('S'); break;
        case Tipo::Numeral: s += QLatin1Char('N'); break;
        case Tipo::Separador: s += QLatin1Char('-'); break;
        case Tipo::Omision: s += QLatin1Char('O'); break;
        case Tipo::Centrado: s += QLatin1Char('C'); break;
        case Tipo::Linea: s += QLatin1Char('L'); break;
        case Tipo::Foto: s += QLatin1Char('F'); break;
        }
    }
    return s;
}

QString crlf(QString s) { return s.replace(QLatin1String("\n"), QLatin1String("\r\n")); }

// The words of a text in order, whatever its blanks and line breaks.
QString palabras(const QString &s) { return s.simplified(); }

QString textoDe(const Unidad &u)
{
    QStringList partes;
    for (const Bloque &b : u.bloques)
        partes << b.lineas;
    return palabras(partes.join(QLatin1Char(' ')));
}

const QString Largo = QStringLiteral("una frase bastante larga que sigue y sigue hasta pasar con holgura de la medida de un verso");
}

class TstLibro : public QObject {
    Q_OBJECT
private slots:
    void laProsaSeLeeComoEnElPrograma_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("tipos");
        QTest::addColumn<QStringList>("lineasDelUltimo");
        QTest::newRow("subtítulo, párrafo y numeral")
            << crlf(QStringLiteral("(Leyenda serrana)\n\nI\n\n   ") + Largo) << "SNP" << QStringList{Largo};
        QTest::newRow("separadores de estrellas y de puntos")
            << crlf(QStringLiteral("* * * * * *\n\n. . . . . . . . . . .")) << "--" << QStringList{QStringLiteral(". . . . . . . . . . .")};
        QTest::newRow("omisión unida a dos párrafos")
            << crlf(QStringLiteral("   ") + Largo + QStringLiteral("\n...\n   Después.")) << "POP" << QStringList{QStringLiteral("Después.")};
        QTest::newRow("romance de estrofas numeradas")
            << crlf(QStringLiteral("I\n\n   Por la sierra baja el agua\ncon el frío de la nieve\ny el pastor la está mirando"))
            << "NE" << QStringList{QStringLiteral("Por la sierra baja el agua"), QStringLiteral("con el frío de la nieve"), QStringLiteral("y el pastor la está mirando")};
        QTest::newRow("canción de un verso por bloque")
            << crlf(QStringLiteral("Canción de Arnal\n\nI\n\n   Por el río arriba sube\n\n   un cantor con la nevada;\n\n   ") + Largo)
            << "LNEP" << QStringList{Largo};
        QTest::newRow("el diálogo corto sigue siendo prosa")
            << crlf(QStringLiteral("   -¿Quién va?\n\n   -Yo.")) << "PP" << QStringList{QStringLiteral("-Yo.")};
        QTest::newRow("párrafo partido a mano con un blanco al final")
            << crlf(QStringLiteral("Álvaro nació en Oronda, en \nla casa de su familia, \nen San Lucio."))
            << "P" << QStringList{QStringLiteral("Álvaro nació en Oronda, en la casa de su familia, en San Lucio.")};
        QTest::newRow("párrafo con un salto de línea dentro")
            << crlf(QStringLiteral("   ") + Largo + QStringLiteral("\n«Duerme, paloma del monte»."))
            << "P" << QStringList{Largo, QStringLiteral("«Duerme, paloma del monte».")};
        QTest::newRow("encabezado centrado y título de carta")
            << crlf(QStringLiteral("                    Biografía\n\n   CARTA A UNA AMIGA\n\n                A la señora doña Elvira"))
            << "CCC" << QStringList{QStringLiteral("A la señora doña Elvira")};
        QTest::newRow("cierre de carta: periódico y fecha")
            << crlf(QStringLiteral("   ") + Largo + QStringLiteral("\n\nEl Mensajero de los Martes\n\n21 de octubre, 1857"))
            << "PLL" << QStringList{QStringLiteral("21 de octubre, 1857")};
    }
    void laProsaSeLeeComoEnElPrograma()
    {
        QFETCH(QString, texto);
        QFETCH(QString, tipos);
        QFETCH(QStringList, lineasDelUltimo);
        const QList<Bloque> b = BloquesProsa(texto);
        QCOMPARE(::tipos(b), tipos);
        QCOMPARE(b.last().lineas, lineasDelUltimo);
    }

    void losVersosGuardanSusEstrofas()
    {
        // The blank lines that pad a long poem to its next page are one stanza break.
        const QList<Bloque> b = BloquesVerso(crlf(QStringLiteral("   Primer verso\nsegundo verso\n\n\n\n   Tercero\n \ncuarto")));
        QCOMPARE(tipos(b), QStringLiteral("EEE"));
        QCOMPARE(b[0].lineas, (QStringList{QStringLiteral("Primer verso"), QStringLiteral("segundo verso")}));
        QCOMPARE(b[0].sangrias, (QList<bool>{true, false}));
        QCOMPARE(b[2].lineas, QStringList{QStringLiteral("cuarto")});
    }

    void lasObrasEstanEnterasYEnOrden()
    {
        const Libro libro = Obras();
        QCOMPARE(libro.titulo, QStringLiteral("Obras de Ortavel"));
        QCOMPARE(libro.secciones.size(), NumPartes);
        const Seccion &rimas = libro.secciones[0];
        QCOMPARE(rimas.obras.size(), 1);
        QCOMPARE(rimas.obras[0].unidades.size(), Rimas::NumRimas);
        QCOMPARE(rimas.obras[0].unidades[0].titulo, QStringLiteral("a Oralda"));
        QCOMPARE(rimas.obras[0].unidades[7].nombre, QStringLiteral("Rima 7"));
        const Seccion &leyendas = libro.secciones[1];
        QCOMPARE(leyendas.obras.size(), Textos::NumLeyendas);
        QCOMPARE(leyendas.obras[3].titulo, Textos::TitulosLeyendas()[3]);
        QCOMPARE(leyendas.obras[3].unidades[2].titulo, QStringLiteral("Capítulo III"));
        const Seccion &cartas = libro.secciones[2];
        QCOMPARE(cartas.titulo, Textos::TituloCartas());
        QCOMPARE(cartas.obras[3].titulo, QStringLiteral("Carta IV"));
        int capitulos = 0, paginas = 0;
        for (const Obra &o : leyendas.obras)
            capitulos += int(o.unidades.size());
        for (const Obra &o : cartas.obras)
            paginas += int(o.unidades.size());
        QCOMPARE(capitulos, 60);
        QCOMPARE(paginas, 24);

        // Every word of every text, in its order: nothing is lost or added by the layout.
        for (int k = 0; k < Rimas::NumRimas; ++k)
            QCOMPARE(textoDe(rimas.obras[0].unidades[k]), palabras(Rimas::Texto(k)));
        for (int l = 1; l <= Textos::NumLeyendas; ++l)
            for (int c = 1; c <= Textos::CapitulosLeyenda(l); ++c)
                QCOMPARE(textoDe(leyendas.obras[l - 1].unidades[c - 1]), palabras(Datos::Texto(Textos::RutaCapitulo(l, c))));
        for (int k = 1; k <= Textos::NumCartas; ++k)
            for (int p = 1; p <= Textos::PaginasCarta(k); ++p)
                QCOMPARE(textoDe(cartas.obras[k - 1].unidades[p - 1]), palabras(Datos::Texto(Textos::RutaPagina(k, p))));
        const Seccion &docs = libro.secciones[4];
        QCOMPARE(docs.obras[0].unidades.size(), Documentos::NumPaginas);
        for (int i = 0; i < Documentos::NumPaginas; ++i)
            QCOMPARE(textoDe(docs.obras[0].unidades[i]), palabras(Documentos::Pagina(i)));
        // The documentation pages take the titles their pictures letter.
        QCOMPARE(docs.obras[0].unidades[3].titulo, QStringLiteral("Ortavel, dibujante"));
    }

    void elAlbumLlevaCadaFotoConSuPie()
    {
        const Seccion album = HacerSeccion(Parte::Album);
        const QList<Bloque> &fotos = album.obras[0].unidades[0].bloques;
        QCOMPARE(fotos.size(), 15);
        QCOMPARE(fotos[0].lineas, QStringList{QStringLiteral("Álvaro Ortavel")});
        QCOMPARE(fotos[3].lineas, QStringList{QStringLiteral("Oralda Ferrán")});
        for (const Bloque &b : fotos) {
            QCOMPARE(b.tipo, Tipo::Foto);
            QVERIFY(!b.lineas.value(0).isEmpty());
        }
    }

    void elGlosarioLlevaLasPalabrasDelLibro_data()
    {
        QTest::addColumn<QStringList>("textos");  // one unit each, as prose
        QTest::addColumn<QStringList>("lemas");
        QTest::newRow("en el orden del glosario, no en el del texto")
            << QStringList{QStringLiteral("\tA tres leguas de allí llamaron a hacendera.")}
            << QStringList{QStringLiteral("hacendera"), QStringLiteral("legua")};
        QTest::newRow("una vez aunque esté en dos unidades")
            << QStringList{QStringLiteral("\tLa legua primera."), QStringLiteral("\tY la legua segunda, y otra hacendera.")}
            << QStringList{QStringLiteral("hacendera"), QStringLiteral("legua")};
        QTest::newRow("una forma de varias palabras partida entre dos versos")
            << QStringList{QStringLiteral("Medía tres\nvaras de alto")} << QStringList{QStringLiteral("vara")};
        QTest::newRow("la palabra sola no es la forma de varias")
            << QStringList{QStringLiteral("\tCortó varas de fresno.")} << QStringList{};
        QTest::newRow("dentro de otra palabra no cuenta")
            << QStringList{QStringLiteral("\tLas haciendas y los leguleyos.")} << QStringList{};
    }
    void elGlosarioLlevaLasPalabrasDelLibro()
    {
        QFETCH(QStringList, textos);
        QFETCH(QStringList, lemas);
        Obra o{QStringLiteral("prueba"), QStringLiteral("Prueba"), {}};
        for (const QString &t : textos)
            o.unidades << Unidad{QStringLiteral("u"), QStringLiteral("u"), QStringLiteral("u"), BloquesProsa(t)};
        QStringList hallados;
        for (const Termino &t : GlosarioDe({Seccion{Parte::Leyendas, QStringLiteral("s"), QStringLiteral("S"), {o}}})) {
            QVERIFY(!t.definicion.isEmpty());
            hallados << t.lema;
        }
        QCOMPARE(hallados, lemas);
    }

    void cadaLibroLlevaSuGlosario()
    {
        // The whole works: every entry of the glossary, in its order, each with its definition.
        const std::vector<Glosario::Entrada> &todas = Glosario::Entradas();
        const QList<Termino> obras = Obras().glosario;
        QCOMPARE(obras.size(), qsizetype(todas.size()));
        for (qsizetype i = 0; i < obras.size(); ++i) {
            QCOMPARE(obras[i].lema, todas[std::size_t(i)].lema);
            QCOMPARE(obras[i].definicion, todas[std::size_t(i)].definicion);
        }
        // A section, a work: the entries of their own texts, fewer than all; a page printed
        // alone carries none.
        auto lemas = [](const QList<Termino> &g) {
            QStringList l;
            for (const Termino &t : g)
                l << t.lema;
            return l;
        };
        const QStringList cartas = lemas(SoloSeccion(Parte::Cartas).glosario);
        QVERIFY(!cartas.isEmpty());
        QVERIFY(cartas.size() < obras.size());
        const QStringList carta = lemas(SoloObra(Parte::Cartas, 2).glosario);
        QVERIFY(!carta.isEmpty());
        QVERIFY(carta.size() < cartas.size());
        for (const QString &l : carta)
            QVERIFY2(cartas.contains(l), qPrintable(l));
        QVERIFY(SoloUnidad(Parte::Leyendas, 0, 0).glosario.isEmpty());
        QVERIFY(!SoloObra(Parte::Leyendas, 0).glosario.isEmpty());
    }

    void unaParteDeLaObraEsUnLibroDeSuyo()
    {
        QCOMPARE(SoloUnidad(Parte::Leyendas, 3, 2).titulo, Textos::TitulosLeyendas()[3] + QStringLiteral(", capítulo III"));
        QCOMPARE(SoloUnidad(Parte::Rimas, 0, 0).secciones[0].obras[0].unidades.size(), 1);
        QCOMPARE(SoloObra(Parte::Cartas, 8).secciones[0].obras[0].unidades.size(), 3);
        // Indexes that name nothing give an empty book, not a crash.
        QVERIFY(SoloUnidad(Parte::Leyendas, 3, 40).secciones.isEmpty());
        QVERIFY(SoloObra(Parte::Cartas, -1).secciones.isEmpty());
        QCOMPARE(Romano(14), QStringLiteral("XIV"));
        QCOMPARE(Romano(0), QString());
    }
};

QTEST_MAIN(TstLibro)
#include "tst_libro.moc"
