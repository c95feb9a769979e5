#include "edicion/LineaDeOrdenes.h"
#include "edicion/Epub.h"
#include "edicion/Libro.h"
#include "edicion/Pdf.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace Edicion {
namespace {
void decir(const QString &frase) { std::fprintf(stderr, "ortavel: %s\n", frase.toLocal8Bit().constData()); }
}

int EscribirLasObras(bool pdf, const QString &ruta, int argc, char **argv)
{
    // Fonts and pictures need a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    const Libro libro = Obras();
    const bool bien = pdf ? EscribirPdf(libro, ruta, &error) : EscribirEpub(libro, ruta, &error);
    if (!bien) {
        decir(error.isEmpty() ? QStringLiteral("no se pudo escribir «%1».").arg(ruta) : error);
        return 1;
    }
    return 0;
}
}
