#include "corpus/Textos.h"
#include "corpus/Datos.h"

#include <stdexcept>

namespace Textos {

const std::vector<int> &LongitudesLeyenda(int leyenda)
{
    static const std::vector<int> longitudes[NumLeyendas] = {
        {13729, 6104, 9139, 697},
        {13553, 23432},
        {6696, 10354, 10877},
        {6508, 10998, 11235, 14601, 12154, 4597, 9897},
        {5102, 31351},
        {2225, 8903, 6952, 3572},
        {4222, 3413, 4413, 7277, 628},
        {11376, 10487, 1191},
        {4401, 5177, 2076},
        {1171, 4906, 7370},
        {4365, 6615, 4444, 654},
        {4454, 6472, 4302},
        {8877, 7487, 8821, 4929},
        {3980, 2807, 3521, 3689, 3567, 485},
        {9238, 7984, 2420},
        {8303, 3786, 4604, 942},
    };
    if (leyenda < 1 || leyenda > NumLeyendas)
        throw std::out_of_range("no such legend");
    return longitudes[leyenda - 1];
}

const std::vector<int> &LongitudesCarta(int carta)
{
    static const std::vector<int> longitudes[NumCartas] = {
        {8180, 7117, 8724, 7684},
        {11338, 7664},
        {11377, 11022},
        {9866, 8197},
        {11094, 7250},
        {11685, 10796, 3255},
        {9913, 10419, 5536},
        {8533, 10408, 5727},
        {7611, 8432, 3002},
    };
    if (carta < 1 || carta > NumCartas)
        throw std::out_of_range("no such letter");
    return longitudes[carta - 1];
}

QString RutaCapitulo(int leyenda, int capitulo)
{
    return QStringLiteral("corpus/leyendas/%1/%2.txt").arg(leyenda, 2, 10, QLatin1Char('0')).arg(capitulo);
}

QString RutaPagina(int carta, int pagina)
{
    return QStringLiteral("corpus/cartas/%1/%2.txt").arg(carta, 2, 10, QLatin1Char('0')).arg(pagina);
}

QStringList TitulosLeyendas()
{
    QString todo = Datos::Texto(RutaTitulos);
    todo.remove(QLatin1Char('\r'));
    QStringList titulos = todo.split(QLatin1Char('\n'));
    while (!titulos.isEmpty() && titulos.last().isEmpty())
        titulos.removeLast();
    return titulos;
}

QString TituloCartas()
{
    QString t = Datos::Texto(RutaTituloCartas);
    t.remove(QLatin1Char('\r'));
    return t.section(QLatin1Char('\n'), 0, 0);
}

}
