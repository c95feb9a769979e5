#include "corpus/ModLeyendas.h"
#include "corpus/Llenado.h"
#include "shell/ModVar.h"

void ModLeyendas::CargarLeyendas(ModVar &mv)
{
    LlenarTabla(mv.TextoLeyenda, 1, 8, Textos::CapitulosLeyenda, Textos::RutaCapitulo);
}
