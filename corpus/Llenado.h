#pragma once
#include "corpus/Datos.h"
#include "corpus/Textos.h"
#include "shell/Tabla.h"

// Fills works desde..hasta of a text table, work by work and unit by unit, from the embedded
// texts. A unit whose text the build does not carry stays empty. Each cell gets its whole text
// in one assignment, so filling twice leaves the same texts.
template <int A, int B, typename Unidades, typename Ruta>
void LlenarTabla(Tabla2<QString, A, B> &tabla, int desde, int hasta, Unidades unidades, Ruta ruta)
{
    for (int obra = desde; obra <= hasta; ++obra)
        for (int u = 1; u <= unidades(obra); ++u) {
            const QString texto = Datos::Texto(ruta(obra, u));
            if (!texto.isNull())
                tabla(obra, u) = texto;
        }
}
