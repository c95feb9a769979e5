#pragma once
#include <QString>

// The album's photographs and the caption picture of each; the five portraits of the poet share one.
namespace Album {
constexpr int NumFotos = 15;
constexpr const char *Titulos[NumFotos] = {
    "ortavel", "ortavel", "ortavel", "oralda", "clara", "catedral", "san_lucio", "amigos",
    "ortavel", "ortavel", "puente", "navalzarza", "la_hoz", "manuscrito", "portazgo",
};
inline QString Foto(int i) { return QStringLiteral("fotos/foto_%1").arg(i, 2, 10, QLatin1Char('0')); }
inline QString Titulo(int i) { return QStringLiteral("fotos/titulo_%1").arg(QLatin1String(Titulos[i])); }
}
