#include "poems/BusquedaRimas.h"
#include "poems/Rimas.h"
#include "shell/ModVar.h"
#include "shell/Posiciones.h"

namespace BusquedaRimas {

QString Preparar(const QString &tecleado)
{
    const QString texto = TextoBuscable(tecleado);
    int i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' '))
        ++i;
    QString t = texto.mid(i);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

int Posicion(const QString &texto, const QString &buscado)
{
    return int(MayusculasMismaLongitud(texto).indexOf(buscado, 0, Qt::CaseSensitive));
}

int Buscar(ModVar &mv, const std::function<QString(int)> &textoDe)
{
    while (mv.PosBusqueda < Rimas::Ultima) {
        ++mv.PosBusqueda;
        if (mv.PosBusqueda < Rimas::Primera)
            mv.PosBusqueda = Rimas::Primera;  // -1 and below start at the first poem
        if (Posicion(textoDe(mv.PosBusqueda), mv.TextoBuscado) >= 0) {
            mv.Encontrado = Verdadero;
            return mv.PosBusqueda;
        }
    }
    return -1;
}
}
