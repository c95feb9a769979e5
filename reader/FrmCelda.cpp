#include "reader/FrmCelda.h"

FrmCelda::FrmCelda(ModVar &mv) : WorkReader(mv, ConfiguracionLector::Celda()) {}
