#include "edicion/Modulo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

// A program that carries the module's code in itself (the tests, the benchmarks) takes it from
// there; the program as shipped loads it from its file.
extern "C" const Edicion::Modulo *ortavel_edicion_modulo() __attribute__((weak));

namespace Edicion {
namespace {
const QString NombreModulo = QStringLiteral("ortavel-edicion.so");

// Where the module lies: installed, in the program's library folder; built, beside the program.
QStringList lugares()
{
    const QDir programa(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programa.filePath(QStringLiteral(ORTAVEL_MODULOS_INSTALADOS "/") + NombreModulo)),
            programa.filePath(NombreModulo)};
}

const Modulo *cargar(QString *porque)
{
    if (ortavel_edicion_modulo)
        return ortavel_edicion_modulo();
    QStringList errores;
    for (const QString &ruta : lugares()) {
        if (!QFileInfo(ruta).isFile())
            continue;
        QLibrary biblioteca(ruta);
        auto entrada = reinterpret_cast<const Modulo *(*)()>(biblioteca.resolve("ortavel_edicion_modulo"));
        if (!entrada) {
            errores << biblioteca.errorString();
            continue;
        }
        const Modulo *modulo = entrada();
        if (modulo && modulo->version == VersionModulo)
            return modulo;  // the library stays loaded for the rest of the run
        errores << QStringLiteral("«%1» es de otra versión del programa").arg(ruta);
    }
    *porque = errores.isEmpty() ? QStringLiteral("no está instalado (%1)").arg(lugares().constFirst()) : errores.join(QStringLiteral("; "));
    return nullptr;
}
}

const Modulo *CargarModulo(QString *error)
{
    static QString porque;
    static const Modulo *const modulo = cargar(&porque);
    if (!modulo && error)
        *error = QStringLiteral("Falta la parte del programa que hace los libros, las impresiones y los dibujos a otra escala: %1.").arg(porque);
    return modulo;
}
}
