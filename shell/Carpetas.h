#pragma once
#include <QString>

struct ModVar;

// Where the program finds its files. The data files (favourites, reading marks) live beside the
// program when its folder takes files (the build folder, a portable copy) and in the user's data
// folder when it does not (an installed program); the help texts lie beside the program or in the
// installed data folder.
namespace Carpetas {
// The program's name for the desktop: it names the user's data folder, the installed data folder
// and the settings.
inline const QString NombrePrograma = QStringLiteral("ortavel");

// Whether new files can be made in the folder, as this process sees it: a read-only disk counts
// for root too.
bool Escribible(const QString &carpeta);

// Whether the program lies where `cmake --install` puts it: in a folder named as the install's
// program folder ("bin"), with the installed data folder beside it.
// Such a program keeps no files in its folder even when it could (run by root).
bool Instalado(const QString &rutaApp);

// The user's folder for the program's data files or for its settings, without a trailing
// separator; empty when the environment names none (no HOME, nor an absolute XDG folder): the
// program then makes nothing at the root.
enum class Usuario { Datos, Ajustes };
QString DelUsuario(Usuario cual);

// Sets RutaDatos: empty when the data files stay in RutaApp, else the user's data folder with
// one trailing separator, made if missing. A folder that cannot be made is kept all the same:
// each write then tells the user why it failed. With no user folder to go to, SinCarpetaDatos.
void ElegirDatos(ModVar &mv, bool programaEscribible);

// The data file `nombre` in RutaDatos, or in RutaApp when no other folder was chosen; empty
// when there is no folder for it (SinCarpetaDatos).
QString Datos(const ModVar &mv, const QString &nombre);

// The data file `nombre` to write: as Datos, with the user's data folder made again if it has
// gone since the start.
QString DatosParaEscribir(const ModVar &mv, const QString &nombre);

// The data file `nombre` to read: as Datos, but while the user's data folder has none by that
// name, the one beside the program (a portable copy that was moved to a folder it cannot write).
QString DatosParaLeer(const ModVar &mv, const QString &nombre);

// The help text `nombre`: beside the program, else in the installed data folder; beside the
// program when it is nowhere, so the desktop names the file it missed.
QString Ayuda(const ModVar &mv, const QString &nombre);
}
