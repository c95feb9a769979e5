#pragma once
struct ModVar;

// Fills the chapters of legends 9 to 16 into TextoLeyenda.
namespace ModLeyendas2 {
void CargarLeyendas2(ModVar &mv);
}
