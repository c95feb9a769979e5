#pragma once
struct ModVar;

// Fills the pages of the nine letters into TextoCarta.
namespace ModCelda {
void CargarCartas(ModVar &mv);
}
