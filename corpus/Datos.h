#pragma once
#include <QString>

// The program's texts as the build embedded them: UTF-16 with CR LF line breaks, read in place.
namespace Datos {
struct Archivo {
    const char *ruta;   // relative to the source tree, e.g. "corpus/leyendas/01/1.txt"
    const char16_t *texto;
    int largo;  // in UTF-16 code units
};
extern const Archivo archivos[];
extern const int numArchivos;

// The text of an embedded file; a null QString when the build has no such file.
QString Texto(const QString &ruta);
}
