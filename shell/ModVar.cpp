#include "shell/ModVar.h"

// ModVar holds data only; this unit keeps the header's templates compiled once in the library.
template class Tabla<qint16, 1, 10>;
template class Tabla<TextoFijo<8>, 1, 20>;
template class Tabla2<QString, 16, 10>;
template class Tabla2<QString, 9, 4>;
