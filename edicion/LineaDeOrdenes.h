#pragma once

// `ortavel --epub FICHERO` and `ortavel --pdf FICHERO` write the whole works and end, with no
// window and no display.
namespace Edicion {
// Called first thing in main: -1 when the command line asks for no edition (the program starts
// as usual), else the exit status, the edition written or a Spanish message on the error output.
int EjecutarLineaDeOrdenes(int argc, char **argv);
}
