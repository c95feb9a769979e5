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

void alRecibir(int)
{
    const int guardado = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(tubo[0], &c, 1);
    errno = guardado;
}
}

void AlTerminar(QObject *contexto, std::function<void()> alTerminar)
{
    if (tubo[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tubo) != 0)
        return;
    ::fcntl(tubo[0], F_SETFL, O_NONBLOCK);
    auto *aviso = new QSocketNotifier(tubo[1], QSocketNotifier::Read, contexto);
    QObject::connect(aviso, &QSocketNotifier::activated, contexto, [aviso, alTerminar] {
        char c[16];
        [[maybe_unused]] const ssize_t n = ::read(tubo[1], c, sizeof c);
        aviso->setEnabled(false);
        alTerminar();
    });
    struct sigaction sa {};
    sa.sa_handler = alRecibir;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
}
#else
void AlTerminar(QObject *, std::function<void()>) {}
#endif
}
