#pragma once
#include <functional>

class QObject;

// The desktop ending the program (the session closing, a kill, Ctrl+C in a terminal) reaches it
// as a signal. These are turned into an ordinary call from the event loop, so that the program
// ends by its usual way out, with its closing steps.
namespace Senales {
// From now on SIGTERM, SIGINT and SIGHUP call `alTerminar` from the event loop, as long as
// `contexto` lives. The program must never outlast the desktop's request, even with its event
// loop held up: a second signal, or the first when `alTerminar` has not come back within
// `plazo` seconds, ends the process at once by that signal, running nothing more of it.
void AlTerminar(QObject *contexto, std::function<void()> alTerminar, unsigned plazo = 5);
}
