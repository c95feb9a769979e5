// Draws every catalogued picture from its SVG source, as the program would draw it, and keeps
// the pixels in one block for the build to embed (the layout is in assets/Dibujadas.h).
#include "assets/Arte.h"
#include "platform/Fuentes.h"

#include "assets/Dibujadas.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: arte_dibujar FILE\n");
        return 2;
    }
    Fuentes::Sustituir();
    // Without the lettering's font the pictures would be drawn with another one, unseen.
    if (!QFontDatabase::families().contains(Arte::FamiliaRotulos())) {
        std::fprintf(stderr, "arte_dibujar: the font \"%s\" is missing (Debian: fonts-ebgaramond)\n",
                     qPrintable(Arte::FamiliaRotulos()));
        return 1;
    }
    QByteArray bloque(Dibujadas::Marca, 8);
    bloque.append(8, '\0');
    qToLittleEndian<quint32>(quint32(Arte::Catalogo().size()), bloque.data() + 8);
    std::vector<Arte::Pieza> piezas = Arte::Catalogo();
    piezas.insert(piezas.end(), Arte::Estiradas().begin(), Arte::Estiradas().end());
    const qsizetype tabla = bloque.size();
    bloque.append(Dibujadas::Rellenado(qsizetype(piezas.size())), '\0');
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        const Arte::Pieza &p = piezas[i];
        const QImage img = Arte::DibujarSvg(QString::fromLatin1(p.nombre), 1.0, QSize(p.ancho, p.alto));
        if (img.isNull() || img.format() != QImage::Format_ARGB32_Premultiplied ||
            img.bytesPerLine() != img.width() * 4) {
            std::fprintf(stderr, "arte_dibujar: cannot draw %s\n", p.nombre);
            return 1;
        }
        // An opaque picture can be shown without blending, and what lies beneath it left undrawn.
        bool opaca = true;
        const auto *px = reinterpret_cast<const QRgb *>(img.constBits());
        for (qsizetype k = 0, n = qsizetype(img.width()) * img.height(); k < n && opaca; ++k)
            opaca = qAlpha(px[k]) == 255;
        bloque[tabla + qsizetype(i)] = opaca ? 1 : 0;
        bloque.append(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
        bloque.append(Dibujadas::Rellenado(bloque.size()) - bloque.size(), '\0');
    }
    // Written whole or not at all, so that a failed run leaves no half block for the build.
    QSaveFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(bloque) != bloque.size() || !f.commit()) {
        std::fprintf(stderr, "arte_dibujar: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
