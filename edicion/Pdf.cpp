#include "edicion/Pdf.h"
#include "edicion/Modulo.h"
#include "assets/Arte.h"
#include "shell/ArchivoDatos.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextLayout>

#include <memory>

namespace Edicion {
namespace {
// The reading font of the program's text boxes.
const QString Familia = QStringLiteral("Comic Neue");
constexpr qreal PuntosLetra = 10.5;
constexpr int Resolucion = 600;

struct Pieza {
    std::shared_ptr<QTextLayout> texto;  // or
    QImage imagen;
    qreal x = 0;      // from the text area's left
    qreal antes = 0;  // space above, dropped at the top of a page
    qreal alto = 0;   // an image's height
    qreal ancho = 0;
};

struct Colocada {
    const Pieza *pieza;
    int linea;  // -1 for an image
    qreal y;    // top, from the text area's top
};

struct Hoja {
    QList<Colocada> cosas;
    QString obra, unidad;  // the running heads
    bool conCabeza = true;
    QString tituloCentrado;  // a title page's or a section's page
    QString subtituloCentrado;
};

class Compositor
{
public:
    explicit Compositor(QPaintDevice *d) : d_(d)
    {
        const qreal mm = d->logicalDpiY() / 25.4;
        mm_ = mm;
        margenX_ = 16 * mm;
        arriba_ = 20 * mm;
        abajo_ = 20 * mm;
        ancho_ = d->width() - 2 * margenX_;
        alto_ = d->height() - arriba_ - abajo_;
        base_ = letra(PuntosLetra);
        linea_ = QFontMetricsF(base_, d).lineSpacing();
    }

    QFont letra(qreal puntos, bool negrita = false, bool cursiva = false) const
    {
        QFont f(Familia);
        f.setPointSizeF(puntos);
        f.setBold(negrita);
        f.setItalic(cursiva);
        f.setKerning(true);
        return QFont(f, d_);
    }

    // Lays a text out in `ancho` from `x`; continuation lines start at `xResto`.
    std::shared_ptr<QTextLayout> maquetar(const QString &texto, const QFont &f, Qt::Alignment a, qreal x, qreal xResto,
                                          const QList<QTextLayout::FormatRange> &formatos = {})
    {
        auto l = std::make_shared<QTextLayout>(texto, f, d_);
        QTextOption o(a);
        o.setWrapMode(QTextOption::WordWrap);
        l->setTextOption(o);
        l->setCacheEnabled(true);
        if (!formatos.isEmpty())
            l->setFormats(formatos);
        l->beginLayout();
        qreal y = 0;
        bool primera = true;
        for (;;) {
            QTextLine ln = l->createLine();
            if (!ln.isValid())
                break;
            const qreal desde = primera ? x : xResto;
            ln.setLineWidth(ancho_ - desde);
            ln.setPosition(QPointF(desde, y));
            y += ln.height();
            primera = false;
        }
        l->endLayout();
        return l;
    }

    struct Grupo {
        QList<std::shared_ptr<Pieza>> piezas;
        bool juntas = false;  // a stanza, a heading: not split where it fits a page
    };

    Grupo grupo(std::shared_ptr<QTextLayout> t, qreal antes, bool juntas = false)
    {
        Grupo g;
        auto p = std::make_shared<Pieza>();
        p->texto = std::move(t);
        p->antes = antes;
        g.piezas << p;
        g.juntas = juntas;
        return g;
    }

    static qreal altura(const Pieza &p)
    {
        if (!p.texto)
            return p.alto;
        qreal h = 0;
        for (int i = 0; i < p.texto->lineCount(); ++i)
            h += p.texto->lineAt(i).height();
        return h;
    }

    void nuevaHoja()
    {
        Hoja h;
        h.obra = obra_;
        h.unidad = unidad_;
        hojas_ << h;
        y_ = 0;
    }

    bool hojaVacia() const { return hojas_.isEmpty() || (hojas_.last().cosas.isEmpty() && hojas_.last().tituloCentrado.isEmpty()); }

    void colocar(const Grupo &g, bool conPendientes = true)
    {
        qreal necesita = 0;
        if (conPendientes)
            for (const Grupo &c : pendientes_)
                for (const auto &p : c.piezas)
                    necesita += p->antes + altura(*p);
        qreal total = 0, primera = 0;
        for (const auto &p : g.piezas) {
            total += p->antes + altura(*p);
            if (primera == 0) {
                // A paragraph does not leave its first line alone at the foot of a page.
                qreal arranque = 0;
                const int n = p->texto ? qMin(2, p->texto->lineCount()) : 0;
                for (int i = 0; i < n; ++i)
                    arranque += p->texto->lineAt(i).height();
                primera = p->antes + (n ? arranque : altura(*p));
            }
        }
        const bool cabe = necesita + total <= alto_;
        const qreal pide = necesita + ((g.juntas && cabe) ? total : primera);
        if (hojas_.isEmpty() || (y_ > 0 && y_ + pide > alto_))
            nuevaHoja();
        if (conPendientes) {
            const QList<Grupo> p = pendientes_;
            pendientes_.clear();
            for (const Grupo &c : p)
                colocar(c, false);
        }
        for (const auto &p : g.piezas) {
            piezas_ << p;
            if (y_ > 0)
                y_ += p->antes;
            if (!p->texto) {
                if (y_ + p->alto > alto_ && y_ > 0)
                    nuevaHoja();
                hojas_.last().cosas << Colocada{p.get(), -1, y_};
                y_ += p->alto;
                continue;
            }
            for (int i = 0; i < p->texto->lineCount(); ++i) {
                const qreal h = p->texto->lineAt(i).height();
                if (y_ + h > alto_ && y_ > 0)
                    nuevaHoja();
                hojas_.last().cosas << Colocada{p.get(), i, y_};
                y_ += h;
            }
        }
    }

    // A heading waits for the first lines of what it heads.
    void encabezar(const Grupo &g) { pendientes_ << g; }

    qreal puntos(qreal y) const { return y * 72.0 / d_->logicalDpiY(); }

    void bloque(const Bloque &b)
    {
        const qreal sangria = 1.5 * linea_;
        switch (b.tipo) {
        case Tipo::Parrafo:
            for (int i = 0; i < b.lineas.size(); ++i)
                colocar(grupo(maquetar(b.lineas[i], base_, Qt::AlignJustify, i == 0 ? sangria : 0, 0), i == 0 ? linea_ * 0.15 : 0));
            break;
        case Tipo::Estrofa: {
            Grupo g;
            g.juntas = true;
            for (int i = 0; i < b.lineas.size(); ++i) {
                auto p = std::make_shared<Pieza>();
                const qreal x = 2 * linea_ + (b.sangrias.value(i) ? sangria : 0);
                p->texto = maquetar(b.lineas[i], base_, Qt::AlignLeft, x, x + 2 * linea_);
                p->antes = i == 0 ? linea_ * 0.8 : 0;
                g.piezas << p;
            }
            colocar(g);
            break;
        }
        case Tipo::Subtitulo:
            colocar(grupo(maquetar(b.lineas.join(QLatin1Char(' ')), letra(PuntosLetra, false, true), Qt::AlignHCenter, 0, 0), linea_ * 0.3));
            break;
        case Tipo::Numeral:
            encabezar(grupo(maquetar(b.lineas.join(QLatin1Char(' ')), letra(PuntosLetra, true), Qt::AlignHCenter, 0, 0), linea_, true));
            break;
        case Tipo::Separador:
        case Tipo::Omision:
            colocar(grupo(maquetar(b.lineas.join(QLatin1Char(' ')), base_, Qt::AlignHCenter, 0, 0), linea_ * 0.5));
            break;
        case Tipo::Centrado:
            colocar(grupo(maquetar(b.lineas.join(QChar::LineSeparator), base_, Qt::AlignHCenter, 0, 0), linea_ * 0.5, true));
            break;
        case Tipo::Linea:
            colocar(grupo(maquetar(b.lineas.join(QChar::LineSeparator), base_, Qt::AlignLeft, 0, 0), linea_ * 0.5));
            break;
        case Tipo::Foto: {
            Grupo g;
            g.juntas = true;
            auto p = std::make_shared<Pieza>();
            p->imagen = Arte::DibujarSvg(b.imagen, 2.0);
            if (!p->imagen.isNull()) {
                const qreal maxAlto = alto_ * 0.7;
                QSizeF s = QSizeF(p->imagen.size()).scaled(QSizeF(ancho_ * 0.8, maxAlto), Qt::KeepAspectRatio);
                p->alto = s.height();
                p->ancho = s.width();
                p->x = (ancho_ - s.width()) / 2;
                p->antes = linea_;
                g.piezas << p;
            }
            auto pie = std::make_shared<Pieza>();
            pie->texto = maquetar(b.lineas.join(QLatin1Char(' ')), letra(PuntosLetra, false, true), Qt::AlignHCenter, 0, 0);
            pie->antes = linea_ * 0.4;
            g.piezas << pie;
            colocar(g);
            break;
        }
        }
    }

    void componer(const Libro &libro)
    {
        for (const Seccion &s : libro.secciones) {
            const bool variasSecciones = libro.secciones.size() > 1 || s.obras.size() > 1 ||
                                         (s.obras.size() == 1 && s.obras[0].unidades.size() > 1);
            if (variasSecciones) {
                obra_.clear();
                unidad_.clear();
                nuevaHoja();
                hojas_.last().conCabeza = false;
                hojas_.last().tituloCentrado = s.titulo;
                marcas_ << Marca{0, s.titulo, int(hojas_.size()) - 1, 0};
            }
            for (const Obra &o : s.obras) {
                for (int i = 0; i < o.unidades.size(); ++i) {
                    const Unidad &u = o.unidades[i];
                    obra_ = o.titulo.isEmpty() ? s.titulo : o.titulo;
                    unidad_ = s.parte == Parte::Album ? QString() : u.nombre;
                    if (!hojaVacia() || hojas_.isEmpty() || !hojas_.last().tituloCentrado.isEmpty())
                        nuevaHoja();
                    else {
                        hojas_.last().obra = obra_;
                        hojas_.last().unidad = unidad_;
                    }
                    if (!o.titulo.isEmpty() && i == 0) {
                        marcas_ << Marca{1, o.titulo, int(hojas_.size()) - 1, puntos(arriba_ + y_)};
                        colocar(grupo(maquetar(o.titulo, letra(PuntosLetra * 1.6), Qt::AlignHCenter, 0, 0), 0, true), false);
                    }
                    marcas_ << Marca{o.titulo.isEmpty() ? 1 : 2, u.nombre, int(hojas_.size()) - 1, puntos(arriba_ + y_)};
                    const bool suyo = AbreConSuTitulo(u);
                    if (s.parte != Parte::Album)
                        colocar(grupo(maquetar(suyo ? u.bloques[0].lineas[0] : u.titulo, letra(PuntosLetra * 1.25), Qt::AlignHCenter, 0, 0), linea_, true), false);
                    y_ += linea_;
                    for (int b = suyo ? 1 : 0; b < u.bloques.size(); ++b)
                        bloque(u.bloques[b]);
                    if (!pendientes_.isEmpty()) {
                        const QList<Grupo> p = pendientes_;
                        pendientes_.clear();
                        for (const Grupo &g : p)
                            colocar(g, false);
                    }
                }
            }
        }
    }

    // The glossary from a page of its own: each entry a paragraph that opens with its headword
    // in bold, its lines after the first indented; the running head names the entry the page
    // opens with, as a dictionary does.
    void glosario(const QList<Termino> &terminos)
    {
        if (terminos.isEmpty())
            return;
        obra_ = TituloGlosario;
        unidad_ = terminos.first().lema;
        if (!hojaVacia() || hojas_.isEmpty() || !hojas_.last().tituloCentrado.isEmpty())
            nuevaHoja();
        else {
            hojas_.last().obra = obra_;
            hojas_.last().unidad = unidad_;
        }
        marcas_ << Marca{0, TituloGlosario, int(hojas_.size()) - 1, puntos(arriba_ + y_)};
        colocar(grupo(maquetar(TituloGlosario, letra(PuntosLetra * 1.6), Qt::AlignHCenter, 0, 0), 0, true), false);
        y_ += linea_;
        QTextCharFormat negrita;
        negrita.setFontWeight(QFont::Bold);
        for (const Termino &t : terminos) {
            unidad_ = t.lema;
            const QString texto = t.lema + QStringLiteral("  ") + t.definicion;
            const QList<QTextLayout::FormatRange> f{{0, int(t.lema.size()), negrita}};
            colocar(grupo(maquetar(texto, base_, Qt::AlignJustify, 0, 1.5 * linea_, f), linea_ * 0.4));
        }
    }

    void pintarHoja(QPainter &p, const Hoja &h, int numero, bool folio)
    {
        const QColor tinta(40, 30, 20);
        if (!h.tituloCentrado.isEmpty()) {
            p.setPen(tinta);
            p.setFont(letra(PuntosLetra * 2.4));
            const QRectF r(margenX_, arriba_, ancho_, alto_ * 0.6);
            p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, h.tituloCentrado);
            if (!h.subtituloCentrado.isEmpty()) {
                p.setFont(letra(PuntosLetra * 1.6, false, true));
                p.drawText(QRectF(margenX_, arriba_ + alto_ * 0.6, ancho_, alto_ * 0.2), Qt::AlignCenter, h.subtituloCentrado);
            }
        }
        if (h.conCabeza && (!h.obra.isEmpty() || !h.unidad.isEmpty())) {
            p.setPen(QColor(90, 80, 70));
            p.setFont(letra(PuntosLetra * 0.8, false, true));
            const QRectF cabeza(margenX_, arriba_ - 12 * mm_, ancho_, 6 * mm_);
            p.drawText(cabeza, Qt::AlignLeft | Qt::AlignBottom, h.obra);
            p.drawText(cabeza, Qt::AlignRight | Qt::AlignBottom, h.unidad);
            p.setPen(QPen(QColor(150, 140, 130), 0.2 * mm_));
            p.drawLine(QPointF(margenX_, arriba_ - 5 * mm_), QPointF(margenX_ + ancho_, arriba_ - 5 * mm_));
        }
        if (folio) {
            p.setPen(tinta);
            p.setFont(letra(PuntosLetra * 0.9));
            p.drawText(QRectF(margenX_, d_->height() - abajo_ + 6 * mm_, ancho_, 8 * mm_), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(numero));
        }
        p.setPen(tinta);
        for (const Colocada &c : h.cosas) {
            if (c.linea < 0) {
                p.drawImage(QRectF(margenX_ + c.pieza->x, arriba_ + c.y, c.pieza->ancho, c.pieza->alto), c.pieza->imagen);
                continue;
            }
            const QTextLine ln = c.pieza->texto->lineAt(c.linea);
            ln.draw(&p, QPointF(margenX_, arriba_ + c.y - ln.y()));
        }
    }

    QPaintDevice *d_;
    qreal mm_ = 1, margenX_ = 0, arriba_ = 0, abajo_ = 0, ancho_ = 0, alto_ = 0, linea_ = 0, y_ = 0;
    QFont base_;
    QString obra_, unidad_;
    QList<Hoja> hojas_;
    QList<Grupo> pendientes_;
    QList<Marca> marcas_;
    QList<std::shared_ptr<Pieza>> piezas_;
};

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray cadena(const QString &s)
{
    QByteArray b = "<FEFF";
    for (const QChar c : s)
        b += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return b + '>';
}
}

bool Componer(const Libro &libro, QPagedPaintDevice *dispositivo, QList<Marca> *marcas, int desde, int hasta)
{
    Compositor c(dispositivo);
    const bool obras = libro.secciones.size() > 1;
    c.componer(libro);
    c.glosario(libro.glosario);
    QList<Hoja> hojas;
    int previas = 0;
    if (obras) {
        // A title page, then the table of contents, then the body: the contents' pages are
        // counted before the body's numbers are known.
        Hoja portada;
        portada.conCabeza = false;
        portada.tituloCentrado = libro.titulo;
        portada.subtituloCentrado = libro.autor;
        hojas << portada;
        const qreal alto = c.alto_;
        const QFont f = c.letra(PuntosLetra);
        const qreal paso = QFontMetricsF(f, dispositivo).lineSpacing();
        const int porHoja = qMax(1, int(alto / paso) - 3);
        const int paginasIndice = (int(c.marcas_.size()) + porHoja - 1) / porHoja;
        previas = 1 + paginasIndice;
        QList<Hoja> indiceHojas(paginasIndice);
        for (int i = 0; i < c.marcas_.size(); ++i) {
            const Marca &m = c.marcas_[i];
            Hoja &h = indiceHojas[i / porHoja];
            h.obra = QStringLiteral("Índice");
            const int n = m.pagina + previas + 1;
            const qreal x = m.nivel * 4 * c.mm_;
            QFont fm = c.letra(PuntosLetra, m.nivel == 0);
            const qreal y = (i % porHoja + 2) * paso;
            auto titulo = std::make_shared<Pieza>();
            titulo->texto = c.maquetar(m.titulo, fm, Qt::AlignLeft, x, x);
            auto folio = std::make_shared<Pieza>();
            folio->texto = c.maquetar(QString::number(n), c.letra(PuntosLetra), Qt::AlignRight, 0, 0);
            c.piezas_ << titulo << folio;
            h.cosas << Colocada{titulo.get(), 0, y} << Colocada{folio.get(), 0, y};
        }
        if (!indiceHojas.isEmpty()) {
            auto titulo = std::make_shared<Pieza>();
            titulo->texto = c.maquetar(QStringLiteral("Índice"), c.letra(PuntosLetra * 1.4), Qt::AlignHCenter, 0, 0);
            c.piezas_ << titulo;
            indiceHojas[0].cosas.prepend(Colocada{titulo.get(), 0, 0});
            indiceHojas[0].obra.clear();
        }
        hojas << indiceHojas;
    }
    hojas << c.hojas_;

    QPainter p;
    if (!p.begin(dispositivo))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    bool primera = true;
    for (int i = 0; i < hojas.size(); ++i) {
        if (desde > 0 && (i + 1 < desde || (hasta > 0 && i + 1 > hasta)))
            continue;
        if (!primera)
            dispositivo->newPage();
        primera = false;
        c.pintarHoja(p, hojas[i], i + 1, obras ? i > 0 : true);
    }
    p.end();
    if (marcas) {
        *marcas = c.marcas_;
        for (Marca &m : *marcas)
            m.pagina += previas;
        if (obras)
            marcas->prepend(Marca{0, QStringLiteral("Índice"), 1, 0});
    }
    return true;
}

QByteArray Completar(const QByteArray &pdf, const QList<Marca> &marcas, const QString &titulo, const QString &autor)
{
    // What Qt's writer left: the trailer names the catalogue, the catalogue the page tree, the
    // page tree its pages in order.
    const int trailer = int(pdf.lastIndexOf("trailer"));
    const int inicioXref = int(pdf.lastIndexOf("startxref"));
    if (trailer < 0 || inicioXref < trailer)
        return {};
    const QByteArray cola = pdf.mid(trailer, inicioXref - trailer);
    static const QRegularExpression reRaiz(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression reTam(QStringLiteral("/Size\\s+(\\d+)"));
    const QString colaTexto = QString::fromLatin1(cola);
    const auto mRaiz = reRaiz.match(colaTexto), mTam = reTam.match(colaTexto);
    if (!mRaiz.hasMatch() || !mTam.hasMatch())
        return {};
    const int raiz = mRaiz.captured(1).toInt();
    int siguiente = mTam.captured(1).toInt();
    const qint64 xrefViejo = pdf.mid(inicioXref + 9).trimmed().split('\n').value(0).trimmed().toLongLong();

    auto objeto = [&pdf](int n) -> QByteArray {
        const QByteArray cab = "\n" + QByteArray::number(n) + " 0 obj";
        int i = int(pdf.indexOf(cab));
        if (i < 0)
            return {};
        i += int(cab.size());
        const int fin = int(pdf.indexOf("endobj", i));
        return fin < 0 ? QByteArray() : pdf.mid(i, fin - i).trimmed();
    };
    QByteArray catalogo = objeto(raiz);
    static const QRegularExpression rePaginas(QStringLiteral("/Pages\\s+(\\d+)\\s+0\\s+R"));
    const auto mPag = rePaginas.match(QString::fromLatin1(catalogo));
    if (!catalogo.endsWith(">>") || !mPag.hasMatch())
        return {};
    const QByteArray arbol = objeto(mPag.captured(1).toInt());
    QList<int> paginas;
    {
        const int k = int(arbol.indexOf("/Kids"));
        const int a = int(arbol.indexOf('[', k)), b = int(arbol.indexOf(']', a));
        if (k < 0 || a < 0 || b < 0)
            return {};
        static const QRegularExpression reRef(QStringLiteral("(\\d+)\\s+0\\s+R"));
        auto it = reRef.globalMatch(QString::fromLatin1(arbol.mid(a, b - a)));
        while (it.hasNext())
            paginas << it.next().captured(1).toInt();
    }
    // The page height, for the bookmarks' places.
    qreal altoPagina = 842;
    {
        static const QRegularExpression reCaja(QStringLiteral("/MediaBox\\s*\\[\\s*[-\\d.]+\\s+[-\\d.]+\\s+[-\\d.]+\\s+([-\\d.]+)"));
        const QByteArray primera = paginas.isEmpty() ? QByteArray() : objeto(paginas[0]);
        const auto m = reCaja.match(QString::fromLatin1(primera + arbol));
        if (m.hasMatch())
            altoPagina = m.captured(1).toDouble();
    }

    QByteArray salida = pdf;
    if (!salida.endsWith('\n'))
        salida += '\n';
    QList<QPair<int, qint64>> escritos;
    auto escribir = [&](int n, const QByteArray &cuerpo) {
        escritos << qMakePair(n, qint64(salida.size()));
        salida += QByteArray::number(n) + " 0 obj\n" + cuerpo + "\nendobj\n";
    };

    // The outline: a tree of sections, works and units, from the flat list by level.
    QList<Marca> validas;
    for (const Marca &m : marcas)
        if (m.pagina >= 0 && m.pagina < paginas.size())
            validas << m;
    const int raizIndice = validas.isEmpty() ? 0 : siguiente++;
    QList<int> numero(validas.size()), padre(validas.size(), -1);
    for (int i = 0; i < validas.size(); ++i) {
        numero[i] = siguiente++;
        for (int j = i - 1; j >= 0; --j)
            if (validas[j].nivel < validas[i].nivel) {
                padre[i] = j;
                break;
            }
    }
    for (int i = 0; i < validas.size(); ++i) {
        const Marca &m = validas[i];
        QList<int> hijos;
        int previo = -1, posterior = -1;
        for (int j = 0; j < validas.size(); ++j) {
            if (padre[j] == i)
                hijos << j;
            if (padre[j] == padre[i] && j != i) {
                if (j < i)
                    previo = j;
                else if (posterior < 0)
                    posterior = j;
            }
        }
        QByteArray d = "<<\n/Title " + cadena(m.titulo) + "\n/Parent " +
                       QByteArray::number(padre[i] < 0 ? raizIndice : numero[padre[i]]) + " 0 R\n";
        if (previo >= 0)
            d += "/Prev " + QByteArray::number(numero[previo]) + " 0 R\n";
        if (posterior >= 0)
            d += "/Next " + QByteArray::number(numero[posterior]) + " 0 R\n";
        if (!hijos.isEmpty())
            d += "/First " + QByteArray::number(numero[hijos.first()]) + " 0 R\n/Last " + QByteArray::number(numero[hijos.last()]) +
                 " 0 R\n/Count -" + QByteArray::number(hijos.size()) + "\n";
        d += "/Dest [" + QByteArray::number(paginas[m.pagina]) + " 0 R /XYZ null " +
             QByteArray::number(qMax<qreal>(0, altoPagina - m.arriba + 4), 'f', 1) + " null]\n>>";
        escribir(numero[i], d);
    }
    if (raizIndice) {
        QList<int> primeros;
        for (int i = 0; i < validas.size(); ++i)
            if (padre[i] < 0)
                primeros << i;
        escribir(raizIndice, "<<\n/Type /Outlines\n/First " + QByteArray::number(numero[primeros.first()]) + " 0 R\n/Last " +
                                 QByteArray::number(numero[primeros.last()]) + " 0 R\n/Count " + QByteArray::number(primeros.size()) + "\n>>");
    }
    const int info = siguiente++;
    escribir(info, "<<\n/Title " + cadena(titulo) + "\n/Author " + cadena(autor) + "\n/Creator " + cadena(TituloObras) +
                       "\n/Producer " + cadena(TituloObras) + "\n>>");
    catalogo.chop(2);
    catalogo += "/Lang (es)\n";
    if (raizIndice)
        catalogo += "/Outlines " + QByteArray::number(raizIndice) + " 0 R\n/PageMode /UseOutlines\n";
    catalogo += ">>";
    escribir(raiz, catalogo);

    std::sort(escritos.begin(), escritos.end());
    const qint64 xref = salida.size();
    salida += "xref\n";
    for (int i = 0; i < escritos.size();) {
        int j = i;
        while (j + 1 < escritos.size() && escritos[j + 1].first == escritos[j].first + 1)
            ++j;
        salida += QByteArray::number(escritos[i].first) + ' ' + QByteArray::number(j - i + 1) + '\n';
        for (int k = i; k <= j; ++k)
            salida += QByteArray::number(escritos[k].second).rightJustified(10, '0') + " 00000 n \n";
        i = j + 1;
    }
    salida += "trailer\n<<\n/Size " + QByteArray::number(siguiente) + "\n/Root " + QByteArray::number(raiz) + " 0 R\n/Info " +
              QByteArray::number(info) + " 0 R\n/Prev " + QByteArray::number(xrefViejo) + "\n>>\nstartxref\n" + QByteArray::number(xref) +
              "\n%%EOF\n";
    return salida;
}

QByteArray Pdf(const Libro &libro, QString *error)
{
    // The photographs are drawn from their sources, which come with the module: a book without
    // them is not made.
    if (!CargarModulo(error))
        return {};
    QByteArray datos;
    QList<Marca> marcas;
    {
        QBuffer b(&datos);
        b.open(QIODevice::WriteOnly);
        QPdfWriter w(&b);
        w.setResolution(Resolucion);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        w.setTitle(libro.titulo);
        w.setCreator(TituloObras);
        if (!Componer(libro, &w, &marcas)) {
            if (error)
                *error = QStringLiteral("No se pudo componer el PDF.");
            return {};
        }
    }
    const QByteArray completo = Completar(datos, marcas, libro.titulo, libro.autor);
    if (completo.isEmpty() && error)
        *error = QStringLiteral("No se pudo completar el PDF.");
    return completo;
}

bool EscribirPdf(const Libro &libro, const QString &ruta, QString *error)
{
    const QByteArray datos = Pdf(libro, error);
    if (datos.isEmpty())
        return false;
    return ArchivoDatos::Escribir(ruta, datos, error);
}
}
