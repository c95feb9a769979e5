#include "reader/BusquedaObra.h"
#include "shell/Posiciones.h"

namespace BusquedaObra {

int BlancosIniciales(const QString &texto)
{
    int i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

int Largo(const QString &tecleado)
{
    // Measured as it is found: composed.
    const QString texto = TextoBuscable(tecleado);
    int fin = int(texto.size());
    while (fin > 0 && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return std::max(0, fin - BlancosIniciales(texto));
}

int Buscar(const QString &unidad, const QString &buscado, int columna)
{
    if (buscado.isEmpty() || columna < 1 || columna > unidad.size())
        return -1;
    return int(MayusculasMismaLongitud(unidad).indexOf(TextoBuscable(buscado), columna - 1, Qt::CaseSensitive));
}
}
