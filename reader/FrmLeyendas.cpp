#include "reader/FrmLeyendas.h"

FrmLeyendas::FrmLeyendas(ModVar &mv) : WorkReader(mv, ConfiguracionLector::Leyendas()) {}
