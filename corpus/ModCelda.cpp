#include "corpus/ModCelda.h"
#include "corpus/Llenado.h"
#include "shell/ModVar.h"

void ModCelda::CargarCartas(ModVar &mv)
{
    LlenarTabla(mv.TextoCarta, 1, Textos::NumCartas, Textos::PaginasCarta, Textos::RutaPagina);
}
