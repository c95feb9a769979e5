#pragma once
struct ModVar;

// Fills the chapters of legends 1 to 8 into TextoLeyenda.
namespace ModLeyendas {
void CargarLeyendas(ModVar &mv);
}
