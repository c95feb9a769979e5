#pragma once
#include <functional>

class QObject;

// The desktop ending the program (the session closing, a kill, Ctrl+C in a terminal) reaches it
// as a signal. These are turned into an ordinary call from the event loop, so that the program
// ends by its usual way out, with its closing steps.
namespace Senales {
// From now on SIGTERM, SIGINT and SIGHUP call `alTerminar` from the event loop, as long as
// `contexto` lives; once is enough, later signals are ignored while it runs.
void AlTerminar(QObject *contexto, std::function<void()> alTerminar);
}
