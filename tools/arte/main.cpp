// Draws every catalogued picture from its SVG source, as the program would draw it, and keeps
// the pixels for the build to embed: FOLDER/<name>.argb (premultiplied ARGB, row by row) and
// FOLDER/dibujadas.qrc listing them.
#include "assets/Arte.h"
#include "platform/Fuentes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: arte_dibujar FOLDER\n");
        return 2;
    }
    Fuentes::Sustituir();
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/dibujadas\">\n";
    for (const Arte::Pieza &p : Arte::Catalogo()) {
        const QString nombre = QString::fromLatin1(p.nombre);
        const QImage img = Arte::DibujarSvg(nombre);
        if (img.isNull() || img.format() != QImage::Format_ARGB32_Premultiplied ||
            img.bytesPerLine() != img.width() * 4) {
            std::fprintf(stderr, "arte_dibujar: cannot draw %s\n", p.nombre);
            return 1;
        }
        const QString archivo = nombre + QStringLiteral(".argb");
        carpeta.mkpath(QFileInfo(carpeta.filePath(archivo)).path());
        QFile f(carpeta.filePath(archivo));
        const QByteArray datos(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
        if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.flush()) {
            std::fprintf(stderr, "arte_dibujar: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
        qrc += "  <file>" + archivo.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    QFile f(carpeta.filePath(QStringLiteral("dibujadas.qrc")));
    if (!f.open(QIODevice::WriteOnly) || f.write(qrc) != qrc.size() || !f.flush()) {
        std::fprintf(stderr, "arte_dibujar: cannot write %s\n", qPrintable(f.fileName()));
        return 1;
    }
    return 0;
}
