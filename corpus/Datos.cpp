#include "corpus/Datos.h"

namespace Datos {
QString Texto(const QString &ruta)
{
    for (int i = 0; i < numArchivos; ++i)
        if (archivos[i].ruta && ruta == QLatin1String(archivos[i].ruta))
            return QString::fromUtf8(archivos[i].bytes, archivos[i].tamano);
    return {};
}
}
