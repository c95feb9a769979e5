#include "platform/Senales.h"

#include <QObject>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace Senales {
#ifdef Q_OS_UNIX
namespace {
// A handler may do next to nothing: it writes one byte, and the event loop reads it.
int tubo[2] = {-1, -1};
// The first end signal received, 0 before any.
volatile sig_atomic_t primera = 0;
volatile sig_atomic_t plazoSegundos = 5;

// The signal's own action, now: the process ends as the sender meant, and nothing of ours runs.
void terminarYa(int s)
{
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(s, &sa, nullptr);
    sigset_t m;
    sigemptyset(&m);
    sigaddset(&m, s);
    ::sigprocmask(SIG_UNBLOCK, &m, nullptr);
    ::raise(s);
    ::_exit(128 + s);
}

void alRecibir(int s)
{
    if (primera != 0)
        terminarYa(s);
    const int guardado = errno;
    primera = s;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(tubo[0], &c, 1);
    ::alarm(unsigned(plazoSegundos));
    errno = guardado;
}

// The event loop did not answer in time.
void alVencer(int) { terminarYa(primera != 0 ? int(primera) : SIGTERM); }
}

void AlTerminar(QObject *contexto, std::function<void()> alTerminar, unsigned plazo)
{
    if (tubo[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tubo) != 0)
        return;
    ::fcntl(tubo[0], F_SETFL, O_NONBLOCK);
    plazoSegundos = sig_atomic_t(plazo);
    auto *aviso = new QSocketNotifier(tubo[1], QSocketNotifier::Read, contexto);
    QObject::connect(aviso, &QSocketNotifier::activated, contexto, [aviso, alTerminar] {
        char c[16];
        [[maybe_unused]] const ssize_t n = ::read(tubo[1], c, sizeof c);
        aviso->setEnabled(false);
        alTerminar();
        // It answered: only a second signal cuts the way out short now.
        ::alarm(0);
    });
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    // One handler at a time, so that the first signal is always known to the second.
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGALRM})
        sigaddset(&sa.sa_mask, s);
    sa.sa_flags = SA_RESTART;
    sa.sa_handler = alVencer;
    ::sigaction(SIGALRM, &sa, nullptr);
    sa.sa_handler = alRecibir;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
}
#else
void AlTerminar(QObject *, std::function<void()>, unsigned) {}
#endif
}
