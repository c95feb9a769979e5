// Draws every catalogued picture from its SVG source, as the program would draw it, and keeps
// the pixels, compressed, in one block for the build to embed (the layout is in
// assets/Dibujadas.h). It first makes sure that what the sources name is what this machine
// draws: a missing font would otherwise be replaced by another one without a word, and a raster
// image the renderer cannot read would be left out, and the program would show wrong pictures.
#include "assets/Arte.h"
#include "platform/Fuentes.h"

#include "assets/Dibujadas.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zstd.h>

#include <cstdio>
#include <set>
#include <tuple>

namespace {
// The Debian package that brings each font family the pictures may letter in.
const QMap<QString, QString> PaquetesDeFuentes = {
    {QStringLiteral("EB Garamond"), QStringLiteral("fonts-ebgaramond")},
    {QStringLiteral("EB Garamond 12"), QStringLiteral("fonts-ebgaramond")},
    {QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
    {QStringLiteral("DejaVu Serif"), QStringLiteral("fonts-dejavu-core")},
    {QStringLiteral("Liberation Sans"), QStringLiteral("fonts-liberation2")},
    {QStringLiteral("Liberation Serif"), QStringLiteral("fonts-liberation2")},
    {QStringLiteral("Comic Neue"), QStringLiteral("fonts-comic-neue")},
};

struct Letra {
    QString familia;
    bool negrita;
    bool cursiva;
    bool operator<(const Letra &o) const
    {
        return std::tie(familia, negrita, cursiva) < std::tie(o.familia, o.negrita, o.cursiva);
    }
};

// A presentation attribute, or the same property inside a style attribute.
QString propiedad(const QXmlStreamAttributes &a, const QString &nombre)
{
    if (a.hasAttribute(nombre))
        return a.value(nombre).toString().trimmed();
    for (const QStringView decl : a.value(QLatin1String("style")).split(QLatin1Char(';'))) {
        const qsizetype dos = decl.indexOf(QLatin1Char(':'));
        if (dos > 0 && decl.left(dos).trimmed() == nombre)
            return decl.mid(dos + 1).trimmed().toString();
    }
    return {};
}

struct Lectura {
    std::set<Letra> letras;
    QStringList faltas;
};

// The faces the source letters in (as the renderer takes them: the attribute whole, without its
// quotes) and its raster images that cannot be read.
void leer(const QString &nombre, Lectura &l)
{
    const QString ruta = QStringLiteral(":/assets/%1.svg").arg(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        l.faltas << QStringLiteral("%1: its source %2.svg is missing").arg(nombre, nombre);
        return;
    }
    QXmlStreamReader x(&f);
    struct Estado {
        QString familia;
        bool negrita = false, cursiva = false;
    };
    QList<Estado> pila{{}};
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType t = x.readNext();
        if (t == QXmlStreamReader::EndElement) {
            pila.removeLast();
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        Estado e = pila.last();
        const QXmlStreamAttributes a = x.attributes();
        QString familia = propiedad(a, QStringLiteral("font-family"));
        if (familia.size() >= 2 && (familia.front() == QLatin1Char('\'') || familia.front() == QLatin1Char('"')))
            familia = familia.mid(1, familia.size() - 2);
        // The lettering's family is drawn with one optical size of it (Arte::DibujarSvg).
        if (familia == QLatin1String("EB Garamond"))
            familia = Arte::FamiliaRotulos();
        if (!familia.isEmpty())
            e.familia = familia;
        if (const QString peso = propiedad(a, QStringLiteral("font-weight")); !peso.isEmpty())
            e.negrita = peso == QLatin1String("bold") || peso == QLatin1String("bolder") || peso.toInt() >= 600;
        if (const QString estilo = propiedad(a, QStringLiteral("font-style")); !estilo.isEmpty())
            e.cursiva = estilo == QLatin1String("italic") || estilo == QLatin1String("oblique");
        pila << e;
        const QStringView el = x.name();
        if (el == QLatin1String("text") || el == QLatin1String("tspan") || el == QLatin1String("textArea")) {
            if (e.familia.isEmpty())
                l.faltas << QStringLiteral("%1: a text names no font family").arg(nombre);
            else
                l.letras.insert({e.familia, e.negrita, e.cursiva});
        } else if (el == QLatin1String("image")) {
            QString href = a.value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href")).toString();
            if (href.isEmpty())
                href = a.value(QLatin1String("href")).toString();
            QImage img;
            if (href.startsWith(QLatin1String("data:"))) {
                const qsizetype coma = href.indexOf(QLatin1Char(','));
                if (coma > 0 && href.left(coma).endsWith(QLatin1String(";base64")))
                    img.loadFromData(QByteArray::fromBase64(href.mid(coma + 1).toLatin1()));
            } else if (!href.isEmpty()) {
                img.load(QStringLiteral(":/assets/%1/%2").arg(nombre.section(QLatin1Char('/'), 0, -2), href));
            }
            if (img.isNull())
                l.faltas << QStringLiteral("%1: its raster image (%2) cannot be read here; the image formats "
                                           "come with libqt6gui6 (PNG, JPEG) and qt6-image-formats-plugins")
                                .arg(nombre, href.left(30));
        }
    }
    if (x.hasError())
        l.faltas << QStringLiteral("%1: %2.svg is not well formed: %3").arg(nombre, nombre, x.errorString());
}

// Every face must be the one asked for, not a stand-in that fontconfig or Qt picked.
void comprobarLetras(const std::set<Letra> &letras, QStringList &faltas)
{
    for (const Letra &l : letras) {
        QFont f(l.familia);
        f.setBold(l.negrita);
        f.setItalic(l.cursiva);
        const QFontInfo info(f);
        const bool familia = info.family().compare(l.familia, Qt::CaseInsensitive) == 0;
        if (familia && info.italic() == l.cursiva && info.bold() == l.negrita)
            continue;
        const QString cara = l.familia + (l.negrita ? QStringLiteral(" bold") : QString()) +
                             (l.cursiva ? QStringLiteral(" italic") : QString());
        const QString paquete = PaquetesDeFuentes.value(l.familia);
        faltas << QStringLiteral("the font \"%1\" is missing (this machine would draw it with \"%2\"%3); %4")
                      .arg(cara, info.family(), info.italic() ? QStringLiteral(" italic") : QString(),
                           paquete.isEmpty()
                               ? QStringLiteral("install it and build again")
                               : QStringLiteral("install the Debian package %1 (apt-get install %1) and build again")
                                     .arg(paquete));
    }
}

void ponerU32(QByteArray &b, qsizetype donde, quint32 v) { qToLittleEndian<quint32>(v, b.data() + donde); }
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: arte_dibujar FILE\n");
        return 2;
    }
    Fuentes::Sustituir();
    std::vector<Arte::Pieza> piezas = Arte::Catalogo();
    piezas.insert(piezas.end(), Arte::Estiradas().begin(), Arte::Estiradas().end());

    Lectura lectura;
    std::set<QString> fuentes;
    for (const Arte::Pieza &p : piezas)
        if (fuentes.insert(QString::fromLatin1(p.nombre)).second)
            leer(QString::fromLatin1(p.nombre), lectura);
    comprobarLetras(lectura.letras, lectura.faltas);
    if (!lectura.faltas.isEmpty()) {
        std::fprintf(stderr, "arte_dibujar: the pictures cannot be drawn as their sources say:\n");
        for (const QString &f : std::as_const(lectura.faltas))
            std::fprintf(stderr, "  %s\n", qPrintable(f));
        return 1;
    }

    int franjas = 0;
    for (const Arte::Pieza &p : piezas)
        franjas += Dibujadas::Franjas(p.alto);
    QByteArray bloque(Dibujadas::Marca, 8);
    bloque.append(8, '\0');
    ponerU32(bloque, 8, quint32(Arte::Catalogo().size()));
    ponerU32(bloque, 12, quint32(Dibujadas::Franja));
    const qsizetype tablaPiezas = bloque.size();
    bloque.append(qsizetype(piezas.size()) * Dibujadas::PorPieza, '\0');
    const qsizetype tablaFranjas = bloque.size();
    bloque.append(qsizetype(franjas + 1) * Dibujadas::PorFranja, '\0');

    ZSTD_CCtx *cc = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(cc, ZSTD_c_compressionLevel, 19);
    // Each strip's own size is in the block already; a frame need not say it again, nor check it.
    ZSTD_CCtx_setParameter(cc, ZSTD_c_checksumFlag, 0);
    std::vector<uchar> filtrada;
    QByteArray salida;
    // A picture's strips, compressed the one way or the other.
    auto comprimir = [&](const QImage &img, Dibujadas::Filtro filtro, QList<QByteArray> &franjasHechas) {
        franjasHechas.clear();
        for (int y = 0; y < img.height(); y += Dibujadas::Franja) {
            const int filas = std::min(Dibujadas::Franja, img.height() - y);
            filtrada.resize(std::size_t(img.width()) * std::size_t(filas) * 4);
            Dibujadas::Filtrar(img.constScanLine(y), img.bytesPerLine(), img.width(), filas, filtro, filtrada.data());
            salida.resize(qsizetype(ZSTD_compressBound(filtrada.size())));
            const std::size_t hecho =
                ZSTD_compress2(cc, salida.data(), std::size_t(salida.size()), filtrada.data(), filtrada.size());
            if (ZSTD_isError(hecho))
                return false;
            franjasHechas << salida.left(qsizetype(hecho));
        }
        return true;
    };
    auto total = [](const QList<QByteArray> &l) {
        qsizetype n = 0;
        for (const QByteArray &b : l)
            n += b.size();
        return n;
    };
    int franja = 0;
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        const Arte::Pieza &p = piezas[i];
        const QImage img = Arte::DibujarSvg(QString::fromLatin1(p.nombre), 1.0, QSize(p.ancho, p.alto));
        if (img.isNull() || img.format() != QImage::Format_ARGB32_Premultiplied) {
            std::fprintf(stderr, "arte_dibujar: cannot draw %s\n", p.nombre);
            ZSTD_freeCCtx(cc);
            return 1;
        }
        // An opaque picture can be shown without blending, and what lies beneath it left undrawn.
        bool opaca = true;
        for (int y = 0; y < img.height() && opaca; ++y) {
            const auto *px = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width() && opaca; ++x)
                opaca = qAlpha(px[x]) == 255;
        }
        QList<QByteArray> mejor, otra;
        Dibujadas::Filtro filtro = Dibujadas::Filtro::Ninguno;
        for (const Dibujadas::Filtro f : {Dibujadas::Filtro::Ninguno, Dibujadas::Filtro::Arriba, Dibujadas::Filtro::Plano}) {
            if (!comprimir(img, f, otra)) {
                std::fprintf(stderr, "arte_dibujar: cannot compress %s\n", p.nombre);
                ZSTD_freeCCtx(cc);
                return 1;
            }
            if (mejor.isEmpty() || total(otra) < total(mejor)) {
                mejor.swap(otra);
                filtro = f;
            }
        }
        const qsizetype fila = tablaPiezas + qsizetype(i) * Dibujadas::PorPieza;
        ponerU32(bloque, fila, quint32(franja));
        ponerU32(bloque, fila + 4, (opaca ? Dibujadas::Opaca : 0) | quint32(filtro) * Dibujadas::PorFiltro);
        for (const QByteArray &f : std::as_const(mejor)) {
            ponerU32(bloque, tablaFranjas + qsizetype(franja++) * Dibujadas::PorFranja, quint32(bloque.size()));
            bloque.append(f);
        }
    }
    ZSTD_freeCCtx(cc);
    ponerU32(bloque, tablaFranjas + qsizetype(franja) * Dibujadas::PorFranja, quint32(bloque.size()));
    // Written whole or not at all, so that a failed run leaves no half block for the build.
    QSaveFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(bloque) != bloque.size() || !f.commit()) {
        std::fprintf(stderr, "arte_dibujar: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
