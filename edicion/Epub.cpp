#include "edicion/Epub.h"
#include "edicion/Modulo.h"
#include "edicion/Portada.h"
#include "assets/Arte.h"
#include "shell/ArchivoDatos.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QUuid>

#include <memory>

namespace Edicion {
namespace {
// The works' own identifier; a section's book takes one made from it and the section's name.
const QUuid Base(QStringLiteral("{6c1f3a52-8d4e-4b7a-9a31-2e5d0c7f4b18}"));

QString x(QString s)
{
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return s;
}

QString cabecera(const QString &titulo, const QString &css = QStringLiteral("../estilo.css"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" "
                          "xml:lang=\"es\" lang=\"es\">\n<head>\n<meta charset=\"UTF-8\"/>\n<title>%1</title>\n"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"%2\"/>\n</head>\n")
        .arg(x(titulo), css);
}

QString nombreFoto(const QString &imagen) { return imagen.section(QLatin1Char('/'), -1) + QStringLiteral(".jpg"); }

QString bloques(const QList<Bloque> &lista)
{
    QString h;
    for (const Bloque &b : lista) {
        auto lineas = [&b](const QString &sep) {
            QStringList l;
            for (const QString &s : b.lineas)
                l << x(s);
            return l.join(sep);
        };
        switch (b.tipo) {
        case Tipo::Parrafo: h += QStringLiteral("<p>%1</p>\n").arg(lineas(QStringLiteral("<br/>"))); break;
        case Tipo::Estrofa:
            h += QStringLiteral("<div class=\"estrofa\">\n");
            for (int i = 0; i < b.lineas.size(); ++i)
                h += QStringLiteral("<div class=\"verso%1\">%2</div>\n")
                         .arg(b.sangrias.value(i) ? QStringLiteral(" sangria") : QString(), x(b.lineas[i]));
            h += QStringLiteral("</div>\n");
            break;
        case Tipo::Subtitulo: h += QStringLiteral("<p class=\"subtitulo\">%1</p>\n").arg(lineas(QStringLiteral("<br/>"))); break;
        case Tipo::Numeral: h += QStringLiteral("<h4 class=\"numeral\">%1</h4>\n").arg(lineas(QStringLiteral(" "))); break;
        case Tipo::Separador: h += QStringLiteral("<p class=\"separador\">%1</p>\n").arg(lineas(QStringLiteral(" "))); break;
        case Tipo::Omision: h += QStringLiteral("<p class=\"omision\">%1</p>\n").arg(lineas(QStringLiteral(" "))); break;
        case Tipo::Centrado: h += QStringLiteral("<p class=\"centrado\">%1</p>\n").arg(lineas(QStringLiteral("<br/>"))); break;
        case Tipo::Linea: h += QStringLiteral("<p class=\"linea\">%1</p>\n").arg(lineas(QStringLiteral("<br/>"))); break;
        case Tipo::Foto:
            h += QStringLiteral("<figure class=\"foto\">\n<img src=\"../imagenes/%1\" alt=\"%2\"/>\n"
                                "<figcaption>%2</figcaption>\n</figure>\n")
                     .arg(nombreFoto(b.imagen), lineas(QStringLiteral(" ")));
            break;
        }
    }
    return h;
}

const char *const Estilo = R"(@font-face {
  font-family: "EB Garamond";
  font-style: normal;
  src: url(fuentes/EBGaramond-Regular.otf);
}
@font-face {
  font-family: "EB Garamond";
  font-style: italic;
  src: url(fuentes/EBGaramond-Italic.otf);
}
body { font-family: "EB Garamond", serif; line-height: 1.35; }
h1, h2, h3, h4 { font-weight: normal; text-align: center; }
h1 { font-size: 2em; margin: 3em 0 1em 0; }
h2 { font-size: 1.5em; margin: 1.5em 0 0.5em 0; }
h3 { font-size: 1.2em; margin: 1em 0 1em 0; }
h4.numeral { font-size: 1em; margin: 1.2em 0 0.6em 0; }
p { margin: 0; text-indent: 1.5em; text-align: justify; }
p.subtitulo { text-align: center; text-indent: 0; font-style: italic; margin: 0 0 1em 0; }
p.separador, p.omision { text-align: center; text-indent: 0; margin: 0.6em 0; }
p.centrado { text-align: center; text-indent: 0; margin: 0.6em 0; }
p.linea { text-indent: 0; margin: 0.6em 0 0.3em 0; }
div.estrofa { margin: 0 0 1em 2em; }
div.verso { padding-left: 2em; text-indent: -2em; }
div.verso.sangria { margin-left: 1.5em; }
figure.foto { margin: 1.5em 0; text-align: center; page-break-inside: avoid; }
figure.foto img { max-width: 100%; max-height: 85vh; }
figcaption { font-style: italic; margin-top: 0.4em; }
div.portada { text-align: center; margin: 0; padding: 0; }
div.portada img { max-width: 100%; max-height: 100vh; }
nav ol { list-style: none; }
dl.glosario { margin: 0; }
dl.glosario dt { margin: 0.7em 0 0 0; }
dl.glosario dfn { font-style: normal; font-weight: bold; }
dl.glosario dd { margin: 0 0 0 1.5em; text-align: justify; }
)";

struct Manifiesto {
    QString items;
    QString lomo;  // spine
};

void anadir(Manifiesto &m, const QString &id, const QString &href, const QString &tipo, const QString &propiedades = QString(),
            bool enLomo = false)
{
    m.items += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"%3\"%4/>\n")
                   .arg(id, href, tipo, propiedades.isEmpty() ? QString() : QStringLiteral(" properties=\"%1\"").arg(propiedades));
    if (enLomo)
        m.lomo += QStringLiteral("<itemref idref=\"%1\"/>\n").arg(id);
}

QByteArray jpeg(const QImage &imagen)
{
    QImage rgb(imagen.size(), QImage::Format_RGB32);
    rgb.fill(Qt::white);
    QPainter(&rgb).drawImage(0, 0, imagen);
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    rgb.save(&b, "JPG", 88);
    return datos;
}

// The book face's files, as fonts-ebgaramond installs them, and their names inside the book.
struct Fuente {
    const char *nombre, *ruta;
};
constexpr Fuente Fuentes[] = {{"EBGaramond-Regular.otf", ORTAVEL_GARAMOND_REGULAR}, {"EBGaramond-Italic.otf", ORTAVEL_GARAMOND_ITALIC}};

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The zip container in memory, made by the editions' module.
QByteArray comprimir(const QList<Entrada> &entradas, const QDateTime &fecha, QString *error)
{
    const Modulo *modulo = CargarModulo(error);
    return modulo ? modulo->comprimir(entradas, fecha, error) : QByteArray();
}
}

QString Identificador(const Libro &libro)
{
    QUuid id = Base;
    if (libro.titulo != TituloObras)
        id = QUuid::createUuidV5(Base, libro.titulo);
    return QStringLiteral("urn:uuid:") + id.toString(QUuid::WithoutBraces);
}

QByteArray Epub(const Libro &libro, QString *error)
{
    // The container, the photographs and the cover all need the module.
    if (!CargarModulo(error))
        return {};
    const QDateTime ahora = QDateTime::currentDateTimeUtc();
    QList<Entrada> e;
    e << Entrada{QStringLiteral("mimetype"), QByteArrayLiteral("application/epub+zip"), false};
    e << Entrada{QStringLiteral("META-INF/container.xml"),
                 QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
                                   "<rootfiles>\n<rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>\n"
                                   "</rootfiles>\n</container>\n")};
    Manifiesto m;
    QList<Entrada> cuerpo;

    // The cover: the program's own art, lettered with the book's title.
    cuerpo << Entrada{QStringLiteral("OEBPS/imagenes/portada.jpg"), jpeg(Portada(libro.titulo, libro.autor)), false};
    anadir(m, QStringLiteral("portada-imagen"), QStringLiteral("imagenes/portada.jpg"), QStringLiteral("image/jpeg"),
           QStringLiteral("cover-image"));
    cuerpo << Entrada{QStringLiteral("OEBPS/texto/portada.xhtml"),
                      (cabecera(libro.titulo) +
                       QStringLiteral("<body>\n<div class=\"portada\"><img src=\"../imagenes/portada.jpg\" alt=\"%1\"/></div>\n</body>\n</html>\n")
                           .arg(x(libro.titulo + QStringLiteral(", ") + libro.autor)))
                          .toUtf8()};
    anadir(m, QStringLiteral("portada"), QStringLiteral("texto/portada.xhtml"), QStringLiteral("application/xhtml+xml"), QString(), true);
    anadir(m, QStringLiteral("nav"), QStringLiteral("nav.xhtml"), QStringLiteral("application/xhtml+xml"), QStringLiteral("nav"), true);

    QString indice;
    QStringList fotos;
    for (const Seccion &s : libro.secciones) {
        const QString hrefSeccion = QStringLiteral("texto/%1.xhtml").arg(s.id);
        QString htmlSeccion = cabecera(s.titulo) +
                              QStringLiteral("<body>\n<section epub:type=\"part\">\n<h1>%1</h1>\n</section>\n</body>\n</html>\n").arg(x(s.titulo));
        cuerpo << Entrada{QStringLiteral("OEBPS/") + hrefSeccion, htmlSeccion.toUtf8()};
        anadir(m, QStringLiteral("s-") + s.id, hrefSeccion, QStringLiteral("application/xhtml+xml"), QString(), true);
        indice += QStringLiteral("<li><a href=\"%1\">%2</a>\n<ol>\n").arg(hrefSeccion, x(s.titulo));
        for (const Obra &o : s.obras) {
            const bool conTitulo = !o.titulo.isEmpty();
            if (conTitulo && !o.unidades.isEmpty())
                indice += QStringLiteral("<li><a href=\"texto/%1.xhtml\">%2</a>\n<ol>\n").arg(o.unidades[0].id, x(o.titulo));
            for (int i = 0; i < o.unidades.size(); ++i) {
                const Unidad &u = o.unidades[i];
                const QString href = QStringLiteral("texto/%1.xhtml").arg(u.id);
                QString h = cabecera(conTitulo ? o.titulo + QStringLiteral(", ") + u.nombre : u.nombre) +
                            QStringLiteral("<body>\n<section epub:type=\"chapter\">\n");
                if (conTitulo && i == 0)
                    h += QStringLiteral("<h2>%1</h2>\n").arg(x(o.titulo));
                // A page that opens with its own title has it as the heading.
                const bool suyo = AbreConSuTitulo(u);
                if (s.parte != Parte::Album)
                    h += QStringLiteral("<h3>%1</h3>\n").arg(x(suyo ? u.bloques[0].lineas[0] : u.titulo));
                h += bloques(suyo ? u.bloques.mid(1) : u.bloques);
                h += QStringLiteral("</section>\n</body>\n</html>\n");
                cuerpo << Entrada{QStringLiteral("OEBPS/") + href, h.toUtf8()};
                anadir(m, u.id, href, QStringLiteral("application/xhtml+xml"), QString(), true);
                indice += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(href, x(u.nombre));
                for (const Bloque &b : u.bloques)
                    if (b.tipo == Tipo::Foto)
                        fotos << b.imagen;
            }
            if (conTitulo && !o.unidades.isEmpty())
                indice += QStringLiteral("</ol>\n</li>\n");
        }
        indice += QStringLiteral("</ol>\n</li>\n");
    }
    // The glossary, an appendix of its own after the works.
    QString marcaGlosario;
    if (!libro.glosario.isEmpty()) {
        const QString href = QStringLiteral("texto/glosario.xhtml");
        QString h = cabecera(TituloGlosario) + QStringLiteral("<body>\n<section epub:type=\"glossary\">\n<h1>%1</h1>\n<dl class=\"glosario\">\n")
                                                   .arg(x(TituloGlosario));
        for (const Termino &t : libro.glosario)
            h += QStringLiteral("<dt epub:type=\"glossterm\"><dfn>%1</dfn></dt>\n<dd epub:type=\"glossdef\">%2</dd>\n").arg(x(t.lema), x(t.definicion));
        h += QStringLiteral("</dl>\n</section>\n</body>\n</html>\n");
        cuerpo << Entrada{QStringLiteral("OEBPS/") + href, h.toUtf8()};
        anadir(m, QStringLiteral("glosario"), href, QStringLiteral("application/xhtml+xml"), QString(), true);
        indice += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(href, x(TituloGlosario));
        marcaGlosario = QStringLiteral("<li><a epub:type=\"glossary\" href=\"%1\">%2</a></li>\n").arg(href, x(TituloGlosario));
    }
    for (const QString &f : fotos) {
        const QString nombre = nombreFoto(f);
        cuerpo << Entrada{QStringLiteral("OEBPS/imagenes/") + nombre, jpeg(Arte::DibujarSvg(f, 2.0)), false};
        anadir(m, QStringLiteral("i-") + nombre.section(QLatin1Char('.'), 0, 0), QStringLiteral("imagenes/") + nombre,
               QStringLiteral("image/jpeg"));
    }
    const QString nav = cabecera(QStringLiteral("Índice"), QStringLiteral("estilo.css")) +
                        QStringLiteral("<body>\n<nav epub:type=\"toc\" id=\"indice\">\n<h1>Índice</h1>\n<ol>\n%1</ol>\n</nav>\n"
                                       "<nav epub:type=\"landmarks\" hidden=\"hidden\">\n<ol>\n"
                                       "<li><a epub:type=\"cover\" href=\"texto/portada.xhtml\">Portada</a></li>\n"
                                       "<li><a epub:type=\"toc\" href=\"nav.xhtml\">Índice</a></li>\n"
                                       "%2</ol>\n</nav>\n</body>\n</html>\n")
                            .arg(indice, marcaGlosario);
    cuerpo.prepend(Entrada{QStringLiteral("OEBPS/nav.xhtml"), nav.toUtf8()});
    cuerpo << Entrada{QStringLiteral("OEBPS/estilo.css"), QByteArray(Estilo)};
    anadir(m, QStringLiteral("estilo"), QStringLiteral("estilo.css"), QStringLiteral("text/css"));
    for (const Fuente &f : Fuentes) {
        const QString nombre = QLatin1String(f.nombre), ruta = QFile::decodeName(f.ruta);
        const QByteArray datos = leer(ruta);
        if (datos.isEmpty()) {
            if (error)
                *error = QStringLiteral("No se puede leer la letra del libro, %1 (la instala el paquete fonts-ebgaramond).").arg(ruta);
            return {};
        }
        cuerpo << Entrada{QStringLiteral("OEBPS/fuentes/") + nombre, datos};
        anadir(m, QStringLiteral("f-") + nombre.section(QLatin1Char('.'), 0, 0), QStringLiteral("fuentes/") + nombre,
               QStringLiteral("application/vnd.ms-opentype"));
    }

    const QString opf =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"id\" xml:lang=\"es\">\n"
                       "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                       "<dc:identifier id=\"id\">%1</dc:identifier>\n<dc:title>%2</dc:title>\n<dc:creator>%3</dc:creator>\n"
                       "<dc:language>es</dc:language>\n<meta property=\"dcterms:modified\">%4</meta>\n"
                       "<meta name=\"cover\" content=\"portada-imagen\"/>\n</metadata>\n"
                       "<manifest>\n%5</manifest>\n<spine>\n%6</spine>\n</package>\n")
            .arg(Identificador(libro), x(libro.titulo), x(libro.autor), ahora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")), m.items,
                 m.lomo);
    e << Entrada{QStringLiteral("OEBPS/content.opf"), opf.toUtf8()};
    e << cuerpo;
    return comprimir(e, ahora, error);
}

bool EscribirEpub(const Libro &libro, const QString &ruta, QString *error)
{
    const QByteArray datos = Epub(libro, error);
    if (datos.isEmpty())
        return false;
    return ArchivoDatos::Escribir(ruta, datos, error);
}
}
