// Renders the program's icon at the sizes of the desktop's icon theme:
// ortavel_iconos ICONO.svg CARPETA SIZE... writes CARPETA/SIZExSIZE/apps/NAME.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: ortavel_iconos ICONO.svg NOMBRE CARPETA TAMAÑO...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "ortavel_iconos: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (int i = 4; i < args.size(); ++i) {
        const int n = args[i].toInt();
        QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, n, n));
        p.end();
        const QString carpeta = QStringLiteral("%1/%2x%2/apps").arg(args[3]).arg(n);
        const QString salida = carpeta + QLatin1Char('/') + args[2] + QStringLiteral(".png");
        if (!QDir().mkpath(carpeta) || !img.save(salida, "PNG")) {
            std::fprintf(stderr, "ortavel_iconos: cannot write %s\n", qPrintable(salida));
            return 1;
        }
    }
    return 0;
}
