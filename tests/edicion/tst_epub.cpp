#include "edicion/Epub.h"
#include "edicion/Libro.h"
#include "edicion/Pdf.h"
#include "poems/Rimas.h"
#include "tests/edicion/Herramientas.h"
#include "tests/shell/LimiteArchivos.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

using namespace Edicion;

namespace {
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entries of an EPUB, by name, as a reader unpacks them.
QMap<QString, QByteArray> entradas(const QByteArray &epub, QStringList *orden = nullptr)
{
    QMap<QString, QByteArray> m;
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t *s = zip_source_buffer_create(epub.constData(), zip_uint64_t(epub.size()), 0, &ze);
    zip_t *z = s ? zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
    zip_error_fini(&ze);
    if (!z) {
        if (s)
            zip_source_free(s);
        return m;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray datos(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, datos.data(), st.size);
            zip_fclose(f);
        }
        m.insert(QString::fromUtf8(st.name), datos);
        if (orden)
            *orden << QString::fromUtf8(st.name);
    }
    zip_close(z);
    return m;
}

// Files left in a folder, temporary ones included.
QStringList contenido(const QString &carpeta) { return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System); }
}

class TstEpub : public QObject {
    Q_OBJECT
private:
    QByteArray obras_;

private slots:
    void initTestCase()
    {
        QString error;
        obras_ = Epub(Obras(), &error);
        QVERIFY2(!obras_.isEmpty(), qPrintable(error));
    }

    void elTipoVaPrimeroYSinComprimir()
    {
        // A reader recognises the file by its first bytes: the local header of "mimetype",
        // stored, with no extra field, and its text right after the name.
        QCOMPARE(obras_.left(4), QByteArray("PK\x03\x04", 4));
        QCOMPARE(qFromLittleEndian<quint16>(obras_.constData() + 8), quint16(0));    // stored
        QCOMPARE(qFromLittleEndian<quint16>(obras_.constData() + 26), quint16(8));   // name length
        QCOMPARE(qFromLittleEndian<quint16>(obras_.constData() + 28), quint16(0));   // extra field
        QCOMPARE(obras_.mid(30, 28), QByteArray("mimetypeapplication/epub+zip"));

        if (!Hay(QStringLiteral("unzip")))
            QSKIP("unzip is not installed");
        QTemporaryDir dir;
        QVERIFY(EscribirEpub(Obras(), dir.filePath(QStringLiteral("o.epub"))));
        const Salida s = Correr(QStringLiteral("unzip"), {QStringLiteral("-Z"), QStringLiteral("-v"), dir.filePath(QStringLiteral("o.epub")), QStringLiteral("mimetype")});
        QVERIFY(s.corrio);
        QVERIFY2(s.texto.contains(QLatin1String("compression method:                             none (stored)")), qPrintable(s.texto));
    }

    void epubcheckNoDaErroresNiAvisos_data()
    {
        QTest::addColumn<int>("parte");  // -1: the whole works
        QTest::newRow("obras completas") << -1;
        QTest::newRow("rimas") << int(Parte::Rimas);
        QTest::newRow("álbum") << int(Parte::Album);
        QTest::newRow("cartas, con las palabras de las cartas") << int(Parte::Cartas);
    }
    void epubcheckNoDaErroresNiAvisos()
    {
        QFETCH(int, parte);
        const QStringList orden = OrdenEpubcheck();
        if (orden.isEmpty())
            QSKIP("epubcheck is not installed (Debian package epubcheck, with java); tools/preparar.sh test installs it");
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("libro.epub"));
        QString error;
        QVERIFY2(EscribirEpub(parte < 0 ? Obras() : SoloSeccion(Parte(parte)), ruta, &error), qPrintable(error));
        const Salida s = Correr(orden.first(), orden.mid(1) << ruta);
        QVERIFY2(s.corrio, "epubcheck did not finish");
        const QString todo = s.texto + s.errores;
        QVERIFY2(s.codigo == 0, qPrintable(todo));
        QVERIFY2(todo.contains(QLatin1String("0 fatals / 0 errors / 0 warnings")) || todo.contains(QLatin1String("No errors or warnings")),
                 qPrintable(todo));
    }

    void elLibroTieneSusDatosYSuIndice()
    {
        const QMap<QString, QByteArray> e = entradas(obras_);
        const QString opf = QString::fromUtf8(e.value(QStringLiteral("OEBPS/content.opf")));
        QVERIFY(opf.contains(QLatin1String("<dc:language>es</dc:language>")));
        QVERIFY(opf.contains(QLatin1String("<dc:title>Obras de Ortavel</dc:title>")));
        QVERIFY(opf.contains(QLatin1String("<dc:creator>Ortavel</dc:creator>")));
        QVERIFY(opf.contains(QRegularExpression(QStringLiteral("dcterms:modified\">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ<"))));
        QVERIFY(opf.contains(QLatin1String("properties=\"cover-image\"")));
        QVERIFY(opf.contains(QLatin1String("fuentes/EBGaramond-Regular.otf")));
        // The identifier is the works' own, the same at every export; a section's is another.
        QVERIFY(opf.contains(QStringLiteral(">%1</dc:identifier>").arg(Identificador(Obras()))));
        QCOMPARE(Identificador(Obras()), Identificador(Obras()));
        QVERIFY(Identificador(SoloSeccion(Parte::Rimas)) != Identificador(Obras()));
        QVERIFY(Identificador(Obras()).startsWith(QLatin1String("urn:uuid:")));

        // The navigation lists every poem, chapter, letter page and documentation page.
        const QString nav = QString::fromUtf8(e.value(QStringLiteral("OEBPS/nav.xhtml")));
        const Libro libro = Obras();
        int unidades = 0;
        for (const Seccion &s : libro.secciones)
            for (const Obra &o : s.obras)
                for (const Unidad &u : o.unidades) {
                    ++unidades;
                    QVERIFY2(nav.contains(QStringLiteral("href=\"texto/%1.xhtml\">%2</a>").arg(u.id, u.nombre)), qPrintable(u.id));
                    QVERIFY2(e.contains(QStringLiteral("OEBPS/texto/%1.xhtml").arg(u.id)), qPrintable(u.id));
                }
        QCOMPARE(unidades, 95 + 60 + 24 + 1 + 5);
        QVERIFY(nav.contains(QLatin1String(">El juglar de Montesclaros</a>")));
        // Every photograph of the album is in the book, with its caption.
        const QString album = QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/album-fotografias.xhtml")));
        QCOMPARE(album.count(QLatin1String("<figure")), 15);
        QVERIFY(album.contains(QStringLiteral("<figcaption>Oralda Ferrán</figcaption>")));
        for (int i = 0; i < 15; ++i)
            QVERIFY(e.value(QStringLiteral("OEBPS/imagenes/foto_%1.jpg").arg(i, 2, 10, QLatin1Char('0'))).startsWith("\xff\xd8"));
    }

    void elGlosarioEsUnApendiceDelLibro_data()
    {
        QTest::addColumn<int>("parte");  // -1: the whole works; NumPartes: a poem alone
        QTest::newRow("obras completas") << -1;
        QTest::newRow("leyendas") << int(Parte::Leyendas);
        QTest::newRow("cartas") << int(Parte::Cartas);
        QTest::newRow("álbum: la palabra de un pie de foto") << int(Parte::Album);
        QTest::newRow("un poema solo: sin glosario") << NumPartes;
    }
    void elGlosarioEsUnApendiceDelLibro()
    {
        QFETCH(int, parte);
        const Libro libro = parte < 0 ? Obras() : parte == NumPartes ? SoloUnidad(Parte::Rimas, 0, 23) : SoloSeccion(Parte(parte));
        const QMap<QString, QByteArray> e = entradas(parte < 0 ? obras_ : Epub(libro));
        const QString doc = QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/glosario.xhtml")));
        const QString opf = QString::fromUtf8(e.value(QStringLiteral("OEBPS/content.opf")));
        const QString nav = QString::fromUtf8(e.value(QStringLiteral("OEBPS/nav.xhtml")));
        const QString enIndice = QStringLiteral("<li><a href=\"texto/glosario.xhtml\">Glosario</a></li>");
        if (libro.glosario.isEmpty()) {
            QVERIFY(!e.contains(QStringLiteral("OEBPS/texto/glosario.xhtml")));
            QVERIFY(!opf.contains(QLatin1String("glosario")));
            QVERIFY(!nav.contains(QLatin1String("glosario")));
            return;
        }
        // Its own document, the last of the reading order, in the contents and the landmarks.
        const QStringList lomo = opf.section(QLatin1String("<spine>"), 1).section(QLatin1String("</spine>"), 0, 0)
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lomo.last(), QStringLiteral("<itemref idref=\"glosario\"/>"));
        QVERIFY(opf.contains(QLatin1String("<item id=\"glosario\" href=\"texto/glosario.xhtml\" media-type=\"application/xhtml+xml\"/>")));
        QCOMPARE(nav.count(enIndice), 1);
        QVERIFY(nav.indexOf(enIndice) > nav.lastIndexOf(QLatin1String("href=\"texto/") + libro.secciones.last().id));
        QVERIFY(nav.contains(QLatin1String("<a epub:type=\"glossary\" href=\"texto/glosario.xhtml\">Glosario</a>")));
        // Every entry of the book, in order: headword, then definition.
        QVERIFY(doc.contains(QLatin1String("<h1>Glosario</h1>")));
        static const QRegularExpression par(QStringLiteral("<dt epub:type=\"glossterm\"><dfn>([^<]*)</dfn></dt>\n<dd epub:type=\"glossdef\">([^<]*)</dd>"));
        QList<Termino> leidos;
        for (auto it = par.globalMatch(doc); it.hasNext();) {
            const auto m = it.next();
            leidos << Termino{m.captured(1), m.captured(2).replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"))};
        }
        QCOMPARE(leidos.size(), libro.glosario.size());
        for (qsizetype i = 0; i < leidos.size(); ++i) {
            QCOMPARE(leidos[i].lema, libro.glosario[i].lema);
            QCOMPARE(leidos[i].definicion, libro.glosario[i].definicion);
        }
    }

    void elVersoVaEnVersosYEstrofas()
    {
        const QMap<QString, QByteArray> e = entradas(obras_);
        // A poem: as many stanzas and verses as its text.
        const QString rima = QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/rima-05.xhtml")));
        const QList<Bloque> b = BloquesVerso(Rimas::Texto(5));
        int versos = 0;
        for (const Bloque &x : b)
            versos += int(x.lineas.size());
        QCOMPARE(rima.count(QLatin1String("<div class=\"estrofa\">")), b.size());
        QCOMPARE(rima.count(QLatin1String("<div class=\"verso")), versos);
        QVERIFY(rima.contains(QStringLiteral("<div class=\"verso sangria\">Subía de muchacho por la cuesta</div>")));
        QVERIFY(!rima.contains(QLatin1String("<p>")));
        // The ballad inside a legend, the numbered sections, the subtitle and the omission line.
        const QString balada = QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/leyenda-07-4.xhtml")));
        QCOMPARE(balada.count(QLatin1String("<div class=\"estrofa\">")), 4);
        QVERIFY(QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/leyenda-04-1.xhtml"))).contains(QLatin1String("<h4 class=\"numeral\">I</h4>")));
        QVERIFY(QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/leyenda-01-1.xhtml"))).contains(QLatin1String("<p class=\"subtitulo\">(")));
        QVERIFY(QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/leyenda-13-3.xhtml"))).contains(QLatin1String("<p class=\"omision\">...</p>")));
        QVERIFY(QString::fromUtf8(e.value(QStringLiteral("OEBPS/texto/carta-01-4.xhtml"))).contains(QLatin1String("<p class=\"linea\">El Mensajero de los Martes</p>")));
    }

    // Both editions go to disk by the same rule: whole or not at all.
    void unaEscrituraFallidaSeDiceYNoDejaNadaAMedias_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("EPUB") << false;
        QTest::newRow("PDF") << true;
    }
    void unaEscrituraFallidaSeDiceYNoDejaNadaAMedias()
    {
        QFETCH(bool, pdf);
        const Libro libro = SoloSeccion(Parte::Cartas);
        auto escribir = [&](const QString &ruta, QString *error) {
            return pdf ? EscribirPdf(libro, ruta, error) : EscribirEpub(libro, ruta, error);
        };
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("cartas.libro"));

        // A full disk (a file that may not grow): the old file stays as it was, nothing beside.
        const QByteArray viejo("lo que el usuario guardó");
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(viejo);
        }
        QString error;
        {
            LimiteArchivos limite(64 * 1024);
            QVERIFY(!escribir(ruta, &error));
        }
        QVERIFY2(error.contains(QLatin1String("no puede crecer")), qPrintable(error));
        QCOMPARE(leer(ruta), viejo);
        QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("cartas.libro")});

        // A folder without write permission: told, and nothing made there.
        if (::geteuid() == 0)
            QSKIP("root may write in any folder (edicion_ordenes checks it as another user)");
        const QString cerrada = dir.filePath(QStringLiteral("cerrada"));
        QVERIFY(QDir().mkdir(cerrada));
        QVERIFY(::chmod(QFile::encodeName(cerrada).constData(), 0555) == 0);
        error.clear();
        QVERIFY(!escribir(cerrada + QStringLiteral("/libro"), &error));
        QVERIFY2(error.contains(QLatin1String("no hay permiso para escribir")), qPrintable(error));
        QVERIFY(contenido(cerrada).isEmpty());
        ::chmod(QFile::encodeName(cerrada).constData(), 0755);
    }

    void unaCarpetaQueNoExisteSeDice()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("no/existe/obras.epub"));
        QString error;
        QVERIFY(!EscribirEpub(SoloSeccion(Parte::Rimas), ruta, &error));
        QVERIFY2(!error.isEmpty(), "a failure must say why");
        QVERIFY(!QFile::exists(ruta));
    }
};

QTEST_MAIN(TstEpub)
#include "tst_epub.moc"
