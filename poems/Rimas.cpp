#include "poems/Rimas.h"
#include "corpus/Datos.h"

#include <array>
#include <stdexcept>

namespace Rimas {
namespace {

struct Datos {
    Caja caja;
    bool larga;
};

// Every poem's box, in twips. The long poems' boxes are those the page was designed with; each
// other box is about as tall as its poem and sits lower on the page.
const std::array<Datos, NumRimas> Tabla = {{
#include "poems/cajas.inc"
}};

struct Paginado {
    int rima;
    std::array<int, 4> desplazamientos;  // pages 2 .. n - 1; 0 ends the list
};
const Paginado Paginados[] = {
    {39, {743}},
    {42, {687, 1020, 1400}},
    {59, {793}},
    {62, {815, 1233, 1655}},
    {63, {735, 1073}},
    {66, {700}},
    {71, {737, 1128, 1465, 1866}},
    {74, {1001}},
    {79, {766, 1087}},
    {94, {893}},
};

const Paginado *paginado(int k)
{
    for (const Paginado &p : Paginados)
        if (p.rima == k)
            return &p;
    return nullptr;
}

const Datos &datos(int k)
{
    if (k < Primera || k > Ultima)
        throw std::out_of_range("no such poem");
    return Tabla[std::size_t(k)];
}
}

Caja CajaDe(int k) { return datos(k).caja; }
bool EsLarga(int k) { return datos(k).larga; }

int Paginas(int k)
{
    if (!EsLarga(k))
        return 1;
    int n = 2;
    if (const Paginado *p = paginado(k))
        for (int d : p->desplazamientos)
            n += d ? 1 : 0;
    return n;
}

int Desplazamiento(int k, int pagina)
{
    const Paginado *p = paginado(k);
    if (!p || pagina < 2 || pagina >= Paginas(k))
        throw std::out_of_range("no such page");
    return p->desplazamientos[std::size_t(pagina - 2)];
}

QString Ruta(int k)
{
    return QStringLiteral("poems/rimas/%1.txt").arg(k, 2, 10, QLatin1Char('0'));
}

QString Texto(int k)
{
    // Found once: the texts are read in place, so this keeps no copy of them.
    static const std::array<QString, NumRimas> textos = [] {
        std::array<QString, NumRimas> t;
        for (int i = Primera; i <= Ultima; ++i)
            t[std::size_t(i)] = ::Datos::Texto(Ruta(i));
        return t;
    }();
    datos(k);  // no such poem: out of range, as everywhere here
    return textos[std::size_t(k)];
}

QString Titulo(int k)
{
    return k == 0 ? QStringLiteral("a Oralda") : QString::number(k);
}

QString Nombre(int k)
{
    return k == 0 ? QStringLiteral("Dedicatoria «%1»").arg(Titulo(k)) : QStringLiteral("Rima %1").arg(Titulo(k));
}
}
