#pragma once
#include <QString>

// The program's texts as the build embedded them: UTF-8 bytes with CR LF line breaks.
namespace Datos {
struct Archivo {
    const char *ruta;   // relative to the source tree, e.g. "corpus/leyendas/01/1.txt"
    const char *bytes;
    int tamano;
};
extern const Archivo archivos[];
extern const int numArchivos;

// The text of an embedded file; a null QString when the build has no such file.
QString Texto(const QString &ruta);
}
