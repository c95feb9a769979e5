#pragma once
#include <QString>

// `ortavel --epub FICHERO` and `ortavel --pdf FICHERO`: the whole works written with no window
// and no display.
namespace Edicion {
// Writes the whole works to `ruta` as a PDF (`pdf`) or an EPUB book and returns the exit status:
// 0 once the file is whole, 1 after a Spanish message on the error output. Called from main before
// any application exists; it makes its own, offscreen unless a platform is named.
int EscribirLasObras(bool pdf, const QString &ruta, int argc, char **argv);
}
