#include "corpus/ModLeyendas2.h"
#include "corpus/Llenado.h"
#include "shell/ModVar.h"

void ModLeyendas2::CargarLeyendas2(ModVar &mv)
{
    LlenarTabla(mv.TextoLeyenda, 9, Textos::NumLeyendas, Textos::CapitulosLeyenda,
                Textos::RutaCapitulo);
}
