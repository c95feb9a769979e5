#include "edicion/LineaDeOrdenes.h"
#include "edicion/Epub.h"
#include "edicion/Libro.h"
#include "edicion/Pdf.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstring>

namespace Edicion {
namespace {
void decir(const QString &frase) { std::fprintf(stderr, "ortavel: %s\n", frase.toLocal8Bit().constData()); }
}

int EjecutarLineaDeOrdenes(int argc, char **argv)
{
    enum class Formato { Ninguno, Epub, Pdf } formato = Formato::Ninguno;
    const char *fichero = nullptr;
    for (int i = 1; i < argc; ++i) {
        const bool epub = std::strcmp(argv[i], "--epub") == 0, pdf = std::strcmp(argv[i], "--pdf") == 0;
        if (!epub && !pdf)
            continue;
        if (formato != Formato::Ninguno) {
            decir(QStringLiteral("pida una sola edición cada vez: --epub o --pdf."));
            return 2;
        }
        formato = epub ? Formato::Epub : Formato::Pdf;
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            decir(QStringLiteral("falta el nombre del fichero tras %1.").arg(QString::fromLocal8Bit(argv[i])));
            return 2;
        }
        fichero = argv[++i];
    }
    if (formato == Formato::Ninguno)
        return -1;
    // Fonts and pictures need a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ruta = QString::fromLocal8Bit(fichero);
    QString error;
    const Libro libro = Obras();
    const bool bien = formato == Formato::Epub ? EscribirEpub(libro, ruta, &error) : EscribirPdf(libro, ruta, &error);
    if (!bien) {
        decir(error.isEmpty() ? QStringLiteral("no se pudo escribir «%1».").arg(ruta) : error);
        return 1;
    }
    return 0;
}
}
