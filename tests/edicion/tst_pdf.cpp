#include "edicion/Libro.h"
#include "edicion/Pdf.h"
#include "corpus/Datos.h"
#include "corpus/Textos.h"
#include "poems/Rimas.h"
#include "tests/edicion/Herramientas.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace Edicion;

namespace {
QMap<QString, QString> info(const QString &ruta)
{
    QMap<QString, QString> m;
    const Salida s = Correr(QStringLiteral("pdfinfo"), {ruta});
    for (const QString &l : s.texto.split(QLatin1Char('\n'))) {
        const int i = int(l.indexOf(QLatin1Char(':')));
        if (i > 0)
            m.insert(l.left(i), l.mid(i + 1).trimmed());
    }
    return m;
}

QString texto(const QString &ruta)
{
    return Correr(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), ruta, QStringLiteral("-")}).texto;
}

// What a page shows of the text: without the running heads and the page numbers.
QStringList lineasDelCuerpo(const QString &pagina, const QStringList &cabezas)
{
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    QStringList l;
    for (const QString &linea : pagina.split(QLatin1Char('\n'))) {
        const QString t = linea.trimmed();
        if (t.isEmpty() || numero.match(t).hasMatch() || cabezas.contains(t))
            continue;
        l << t;
    }
    return l;
}

// Where the text goes on from one page to the next: the page (from 1), its last line of text and
// the next page's first.
struct Corte {
    int pagina;
    QString ultima, primera;
};
QList<Corte> cortes(const QStringList &paginas, const QStringList &cabezas)
{
    QList<Corte> l;
    for (int p = 0; p + 1 < paginas.size(); ++p) {
        const QStringList a = lineasDelCuerpo(paginas[p], cabezas), b = lineasDelCuerpo(paginas[p + 1], cabezas);
        if (!a.isEmpty() && !b.isEmpty())
            l << Corte{p + 1, a.last(), b.first()};
    }
    return l;
}

// The bookmarks of a PDF as pdftohtml reads them: page (from 1) and title, in order.
QList<QPair<int, QString>> marcadores(const QString &ruta)
{
    const QString xml = Correr(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"), QStringLiteral("-q"),
                                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), ruta})
                            .texto;
    static const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
    QList<QPair<int, QString>> l;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        l << qMakePair(m.captured(1).toInt(), m.captured(2).replace(QLatin1String("&amp;"), QLatin1String("&")));
    }
    return l;
}

QString escribir(const QTemporaryDir &dir, const Libro &libro, const QString &nombre)
{
    const QString ruta = dir.filePath(nombre);
    QString error;
    if (!EscribirPdf(libro, ruta, &error))
        qWarning("%s", qPrintable(error));
    return ruta;
}
}

class TstPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SALTAR_SIN("pdftotext");
        SALTAR_SIN("pdfinfo");
    }

    void unPoemaYUnCapituloVuelvenEnterosYEnOrden_data()
    {
        QTest::addColumn<int>("parte");
        QTest::addColumn<int>("obra");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("paginas");  // 0: more than one
        QTest::newRow("a Oralda") << int(Parte::Rimas) << 0 << 0 << Rimas::Texto(0) << "Rimas: a Oralda" << 1;
        QTest::newRow("rima 71, de seis páginas en la ventana") << int(Parte::Rimas) << 0 << 71 << Rimas::Texto(71) << "Rima 71" << 0;
        QTest::newRow("el capítulo más largo") << int(Parte::Leyendas) << 4 << 1 << Datos::Texto(Textos::RutaCapitulo(5, 2))
                                               << Textos::TitulosLeyendas()[4] + QStringLiteral(", capítulo II") << 0;
        QTest::newRow("una página de carta") << int(Parte::Cartas) << 8 << 0 << Datos::Texto(Textos::RutaPagina(9, 1))
                                             << QStringLiteral("Carta IX, página 1") << 0;
    }
    void unPoemaYUnCapituloVuelvenEnterosYEnOrden()
    {
        QFETCH(int, parte);
        QFETCH(int, obra);
        QFETCH(int, unidad);
        QFETCH(QString, original);
        QFETCH(QString, titulo);
        QFETCH(int, paginas);
        QTemporaryDir dir;
        const Libro libro = SoloUnidad(Parte(parte), obra, unidad);
        const QString ruta = escribir(dir, libro, QStringLiteral("unidad.pdf"));
        const QMap<QString, QString> i = info(ruta);
        QCOMPARE(i.value(QStringLiteral("Title")), titulo);
        QCOMPARE(i.value(QStringLiteral("Author")), QStringLiteral("Ortavel"));
        if (paginas)
            QCOMPARE(i.value(QStringLiteral("Pages")).toInt(), paginas);
        else
            QVERIFY(i.value(QStringLiteral("Pages")).toInt() > 1);
        const Unidad &u = libro.secciones[0].obras[0].unidades[0];
        const QString obraTitulo = libro.secciones[0].obras[0].titulo.isEmpty() ? libro.secciones[0].titulo : libro.secciones[0].obras[0].titulo;
        QStringList cuerpo = lineasDelCuerpo(texto(ruta), {obraTitulo, u.nombre, u.titulo, obraTitulo + QLatin1Char(' ') + u.nombre});
        QCOMPARE(cuerpo.join(QLatin1Char(' ')).simplified(), original.simplified());
    }

    void lasObrasCompletasLlevanIndiceYMarcadores()
    {
        QTemporaryDir dir;
        const Libro libro = Obras();
        const QString ruta = escribir(dir, libro, QStringLiteral("obras.pdf"));
        const QMap<QString, QString> i = info(ruta);
        QCOMPARE(i.value(QStringLiteral("Title")), QStringLiteral("Obras de Ortavel"));
        QCOMPARE(i.value(QStringLiteral("Author")), QStringLiteral("Ortavel"));
        const int paginas = i.value(QStringLiteral("Pages")).toInt();
        // A page or more for each of the 185 units, and a page for each section.
        QVERIFY2(paginas > 185 + 5, qPrintable(i.value(QStringLiteral("Pages"))));

        // The reading font travels inside the file.
        if (Hay(QStringLiteral("pdffonts"))) {
            const QString fuentes = Correr(QStringLiteral("pdffonts"), {ruta}).texto;
            QVERIFY2(fuentes.contains(QLatin1String("ComicNeue")), qPrintable(fuentes));
            for (const QString &l : fuentes.split(QLatin1Char('\n')).mid(2))
                if (!l.trimmed().isEmpty())
                    QVERIFY2(l.contains(QLatin1String(" yes ")), qPrintable(l));  // embedded
        }

        // One bookmark for each section, work and unit, in the order of the book, each on a page
        // at or after the one before; and the contents.
        SALTAR_SIN("pdftohtml");
        QStringList titulos;
        int antes = 0;
        for (const auto &[pagina, titulo] : marcadores(ruta)) {
            QVERIFY2(pagina >= antes && pagina <= paginas, qPrintable(titulo));
            antes = pagina;
            titulos << titulo;
        }
        QStringList esperados{QStringLiteral("Índice")};
        for (const Seccion &s : libro.secciones) {
            esperados << s.titulo;
            for (const Obra &o : s.obras) {
                if (!o.titulo.isEmpty())
                    esperados << o.titulo;
                for (const Unidad &u : o.unidades)
                    esperados << u.nombre;
            }
        }
        esperados << QStringLiteral("Glosario");  // the appendix, after the works
        QCOMPARE(titulos, esperados);
        // The contents name each unit with the page it starts on.
        const QString indice = Correr(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                                    QStringLiteral("2"), ruta, QStringLiteral("-")})
                                   .texto;
        QVERIFY2(indice.contains(QRegularExpression(QStringLiteral("a Oralda\\s+\\d+"))), qPrintable(indice));
        const QString finIndice = Correr(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                                       QStringLiteral("9"), ruta, QStringLiteral("-")})
                                      .texto;
        QVERIFY2(finIndice.contains(QRegularExpression(QStringLiteral("\\n\\s*Glosario\\s+\\d+\\s*\\n"))), qPrintable(finIndice));
    }

    void elGlosarioVuelveEnteroTrasLasObras_data()
    {
        QTest::addColumn<int>("parte");
        QTest::addColumn<int>("obra");  // -1: the whole section
        QTest::newRow("cartas") << int(Parte::Cartas) << -1;
        QTest::newRow("una leyenda") << int(Parte::Leyendas) << 0;
    }
    void elGlosarioVuelveEnteroTrasLasObras()
    {
        QFETCH(int, parte);
        QFETCH(int, obra);
        SALTAR_SIN("pdftohtml");
        const Libro libro = obra < 0 ? SoloSeccion(Parte(parte)) : SoloObra(Parte(parte), obra);
        QVERIFY(!libro.glosario.isEmpty());
        QTemporaryDir dir;
        const QString ruta = escribir(dir, libro, QStringLiteral("glosario.pdf"));
        const int paginas = info(ruta).value(QStringLiteral("Pages")).toInt();
        // The last bookmark, on pages of its own after the works.
        const QList<QPair<int, QString>> m = marcadores(ruta);
        QVERIFY(m.size() > 2);
        QCOMPARE(m.last().second, QStringLiteral("Glosario"));
        const int desde = m.last().first;
        QVERIFY(desde > m[m.size() - 2].first);
        QVERIFY(desde <= paginas);
        // Read back from there: every entry in order, the headword and then its definition.
        // Each page's running head names the appendix and the entry the page opens with.
        const QString leido = Correr(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), QString::number(desde),
                                                                   ruta, QStringLiteral("-")})
                                  .texto;
        QStringList cuerpo, esperado;
        for (const Termino &t : libro.glosario)
            esperado << t.lema << t.definicion;
        qsizetype siguiente = 0;  // the next entry to open
        QString abierta;
        for (const QString &pagina : leido.split(QLatin1Char('\f'))) {
            QStringList l = lineasDelCuerpo(pagina, {});
            if (l.isEmpty())
                continue;
            // The head: «Glosario» and a headword, on one line or two.
            QString cabeza = l.takeFirst();
            if (cabeza == QLatin1String("Glosario") && !l.isEmpty())
                cabeza += QLatin1Char(' ') + l.takeFirst();
            if (cuerpo.isEmpty() && l.value(0) == QLatin1String("Glosario"))
                l.removeFirst();  // the appendix's heading
            QVERIFY2(!l.isEmpty(), qPrintable(pagina));
            const bool abre = siguiente < libro.glosario.size() && (l[0] == libro.glosario[siguiente].lema ||
                                                                    l[0].startsWith(libro.glosario[siguiente].lema + QLatin1Char(' ')));
            QCOMPARE(cabeza, QStringLiteral("Glosario ") + (abre ? libro.glosario[siguiente].lema : abierta));
            for (const QString &linea : l) {
                if (siguiente < libro.glosario.size() && (linea == libro.glosario[siguiente].lema ||
                                                          linea.startsWith(libro.glosario[siguiente].lema + QLatin1Char(' '))))
                    abierta = libro.glosario[siguiente++].lema;
                cuerpo << linea;
            }
        }
        QCOMPARE(siguiente, libro.glosario.size());
        QCOMPARE(cuerpo.join(QLatin1Char(' ')).simplified(), esperado.join(QLatin1Char(' ')).simplified());
    }

    void unaEstrofaNoSeParteEntreDosPaginas()
    {
        // Each pair of verses of one stanza: a page never ends between them, since every stanza of
        // the poems fits a page.
        QSet<QPair<QString, QString>> juntos;
        const Libro libro = SoloSeccion(Parte::Rimas);
        for (const Unidad &u : libro.secciones[0].obras[0].unidades)
            for (const Bloque &b : u.bloques)
                for (int i = 0; i + 1 < b.lineas.size(); ++i)
                    juntos.insert({b.lineas[i].simplified(), b.lineas[i + 1].simplified()});
        QTemporaryDir dir;
        const QString ruta = escribir(dir, libro, QStringLiteral("rimas.pdf"));
        QStringList cabezas{QStringLiteral("Rimas")};
        for (const Unidad &u : libro.secciones[0].obras[0].unidades)
            cabezas << u.nombre << u.titulo << QStringLiteral("Rimas ") + u.nombre;
        const QStringList paginas = texto(ruta).split(QLatin1Char('\f'));
        const QList<Corte> hechos = cortes(paginas, cabezas);
        for (const Corte &c : hechos)
            QVERIFY2(!juntos.contains({c.ultima, c.primera}),
                     qPrintable(QStringLiteral("page %1: %2 / %3").arg(c.pagina).arg(c.ultima, c.primera)));
        QVERIFY(hechos.size() > 20);  // the long poems do go on over pages
    }

    void unParrafoNoDejaSuPrimeraLineaSolaAlPie()
    {
        const Libro libro = SoloSeccion(Parte::Leyendas);
        QStringList parrafos, cabezas{libro.secciones[0].titulo};
        for (const Obra &o : libro.secciones[0].obras) {
            cabezas << o.titulo;
            for (const Unidad &u : o.unidades) {
                cabezas << u.nombre << o.titulo + QLatin1Char(' ') + u.nombre;
                for (const Bloque &b : u.bloques)
                    if (b.tipo == Tipo::Parrafo)
                        parrafos << b.lineas[0].simplified();
            }
        }
        QTemporaryDir dir;
        const QStringList paginas = texto(escribir(dir, libro, QStringLiteral("leyendas.pdf"))).split(QLatin1Char('\f'));
        const QList<Corte> hechos = cortes(paginas, cabezas);
        for (const Corte &c : hechos)
            // The page's last line opens a paragraph that the next page's first line carries on.
            for (const QString &parrafo : parrafos)
                QVERIFY2(!(parrafo.startsWith(c.ultima) && parrafo.size() > c.ultima.size() &&
                           parrafo.mid(c.ultima.size()).trimmed().startsWith(c.primera)),
                         qPrintable(QStringLiteral("page %1 ends with: %2").arg(c.pagina).arg(c.ultima)));
        QVERIFY(hechos.size() > 100);
    }
};

QTEST_MAIN(TstPdf)
#include "tst_pdf.moc"
