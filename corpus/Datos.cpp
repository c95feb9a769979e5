#include "corpus/Datos.h"

namespace Datos {
QString Texto(const QString &ruta)
{
    for (int i = 0; i < numArchivos; ++i)
        if (archivos[i].ruta && ruta == QLatin1String(archivos[i].ruta))
            // The text stays in the program's read-only data; a change to it makes a copy.
            return QString::fromRawData(reinterpret_cast<const QChar *>(archivos[i].texto), archivos[i].largo);
    return {};
}
}
