// The desktop's own voice, through a speech service private to the test (its own home, runtime
// folder and configuration), so that it needs no sound card and leaves the user's alone. One
// program, run once per kind of service (ORTAVEL_PRUEBA_VOZ):
//   (unset)      a working service whose sound goes to a null device: a sentence is said;
//   sin_servicio nothing at the service's address: the voice says why it cannot read;
//   muda         a socket that takes the connection and never answers;
//   colgada      a service whose output module never answers;
//   sin_sonido   a service whose sound output cannot be opened (no sound server).
// In the last three the window must go on as ever and the user be told that the voice does not
// answer. Where the machine has no speech service the cases that need one are skipped.
#include "platform/Voz.h"
#include "shell/LectorVoz.h"
#include "shell/Lectura.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/comun/Espera.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QString caso() { return qEnvironmentVariable("ORTAVEL_PRUEBA_VOZ"); }

QString &sinServicio()
{
    static QString motivo;
    return motivo;
}

// A home, a runtime folder and a configuration of our own, so that the service the voice starts
// is ours alone and plays into nothing; `mas` is added to the configuration.
void prepararServicio(const QTemporaryDir &dir, const QByteArray &mas)
{
    const QString general = QStringLiteral("/etc/speech-dispatcher/speechd.conf");
    if (!QFile::exists(general)) {
        sinServicio() = QStringLiteral("speech-dispatcher is not installed on this machine");
        return;
    }
    const QString raiz = dir.path();
    QDir(raiz).mkpath(QStringLiteral("config/speech-dispatcher"));
    QDir(raiz).mkpath(QStringLiteral("run"));
    QFile::setPermissions(raiz + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile conf(general);
    QFile propia(raiz + QStringLiteral("/config/speech-dispatcher/speechd.conf"));
    if (!conf.open(QIODevice::ReadOnly) || !propia.open(QIODevice::WriteOnly)) {
        sinServicio() = QStringLiteral("cannot write a private speech-dispatcher configuration");
        return;
    }
    propia.write(conf.readAll());
    propia.write("\n" + mas);
    propia.close();
    // libao's null driver: the sound is made and thrown away.
    QFile ao(raiz + QStringLiteral("/.libao"));
    if (ao.open(QIODevice::WriteOnly))
        ao.write("default_driver=null\n");
    qputenv("HOME", QFile::encodeName(raiz));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(raiz + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(raiz + QStringLiteral("/run")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(raiz + QStringLiteral("/cache")));
    // No sound server, whatever the machine has.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + raiz + QStringLiteral("/ningun-servidor")));
}

// A socket that takes connections (the system does it for us) and never says a word.
int socketMudo(const QString &ruta)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray r = QFile::encodeName(ruta);
    if (s < 0 || size_t(r.size()) >= sizeof a.sun_path)
        return -1;
    std::memcpy(a.sun_path, r.constData(), size_t(r.size()));
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(s, 8) != 0)
        return -1;
    return s;
}

// Our own service, if one was started and is still there: a service stuck on its output never
// ends by itself.
void pararServicio()
{
    if (caso().isEmpty() || caso() == QStringLiteral("muda") || caso() == QStringLiteral("sin_servicio"))
        return;
    QFile pid(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid"));
    if (pid.open(QIODevice::ReadOnly)) {
        const int n = pid.readAll().trimmed().toInt();
        if (n > 0)
            ::kill(pid_t(n), SIGKILL);
    }
}

// The window's thread, watched from another: a clock of the window's thread must keep ticking.
// Held up for half a minute, it is blocked in the voice, and the test ends there, saying so,
// rather than hang.
std::atomic<int> latidos{0};
void vigilar()
{
    std::thread([] {
        int visto = -1;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(30));
            const int ahora = latidos.load();
            if (ahora == visto) {
                std::fputs("FAIL: the window's thread has been blocked for 30 s (in the voice service)\n", stderr);
                pararServicio();
                std::_Exit(1);
            }
            visto = ahora;
        }
    }).detach();
}

// A window that reads a few sentences aloud, as every window of the program does.
struct VentanaQueLee {
    QWidget ventana;
    QPlainTextEdit *caja = new QPlainTextEdit(&ventana);
    LectorVoz *lector;

    VentanaQueLee()
    {
        caja->setPlainText(QStringLiteral("Buenas tardes, doña Oralda. Llueve sobre Montesclaros. Adiós."));
        lector = new LectorVoz(&ventana, {[this] { return Lectura::Frases(caja->toPlainText()); }, nullptr, nullptr,
                                          [this](const Lectura::Pieza &p) {
                                              QTextCursor c(caja->document());
                                              c.setPosition(p.inicio);
                                              c.setPosition(p.inicio + p.largo, QTextCursor::KeepAnchor);
                                              caja->setTextCursor(c);
                                          },
                                          nullptr, nullptr});
        ventana.show();
    }
    QDialog *aviso() const { return ventana.findChild<QDialog *>(QStringLiteral("AvisoVoz")); }
    QString textoDelAviso() const
    {
        const QLabel *l = aviso() ? aviso()->findChild<QLabel *>(QStringLiteral("TextoAviso")) : nullptr;
        return l ? l->text() : QString();
    }
};
}

class TstVoz : public QObject {
    Q_OBJECT
    QTimer reloj_;

private slots:
    void initTestCase()
    {
        connect(&reloj_, &QTimer::timeout, this, [] { ++latidos; });
        reloj_.start(20);
        vigilar();
    }

    void cleanupTestCase() { pararServicio(); }

    void unaFraseEspanolaSeDiceHastaElFinal()
    {
        if (!sinServicio().isEmpty())
            QSKIP(qPrintable(QStringLiteral("No speech service: ") + sinServicio()));
        Voz *voz = Voz::DelSistema();
        QSignalSpy empezada(voz, &Voz::Empezada);
        QSignalSpy dicha(voz, &Voz::Dicha);
        QSignalSpy fallida(voz, &Voz::Fallida);
        QVERIFY(voz->Preparada());
        voz->Decir(QStringLiteral("Buenas tardes, doña Oralda."));
        QTRY_VERIFY(dicha.count() == 1 || fallida.count() > 0);
        if (fallida.count() > 0 && !voz->Motivo().isEmpty())
            QSKIP(qPrintable(QStringLiteral("The voice cannot speak here; the program would say: ") + voz->Motivo()));
        QCOMPARE(fallida.count(), 0);
        qInfo("Voice: %s", qPrintable(voz->NombreVoz()));
        QVERIFY(!voz->NombreVoz().isEmpty());
        // Begun, then ended: said, not dropped.
        QCOMPARE(empezada.count(), 1);

        // And the next one after it.
        voz->Decir(QStringLiteral("Adiós."));
        QTRY_VERIFY(dicha.count() == 2 || fallida.count() > 0);
        QCOMPARE(fallida.count(), 0);

        // One cut off by the next: only the last one ends.
        voz->Decir(QStringLiteral("Llueve sobre Montesclaros desde la mañana, y el río baja crecido."));
        voz->Callar();
        voz->Decir(QStringLiteral("Hasta mañana."));
        QTRY_VERIFY(dicha.count() == 3 || fallida.count() > 0);
        QCOMPARE(fallida.count(), 0);
        QVERIFY(voz->Preparada());
    }

    void sinServicioNoLeeYDiceElPorque()
    {
        // The service's address leads nowhere: the voice finds out without holding the window,
        // says why in Spanish, and a request to speak fails with that reason.
        Voz *voz = Voz::DelSistema();
        QSignalSpy dicha(voz, &Voz::Dicha);
        QSignalSpy fallida(voz, &Voz::Fallida);
        if (voz->Preparada())
            voz->Decir(QStringLiteral("Nadie lo oirá."));
        QTRY_VERIFY(!voz->Preparada());
        QVERIFY2(voz->Motivo().startsWith(QStringLiteral("No se puede leer en voz alta: ")), qPrintable(voz->Motivo()));
        QTRY_VERIFY(fallida.count() <= 1);
        voz->Decir(QStringLiteral("Nadie lo oirá."));
        voz->Callar();
        QCOMPARE(dicha.count(), 0);
        QVERIFY(!voz->Preparada());

        // A window asked to read says so once, and reads nothing.
        VentanaQueLee v;
        v.lector->Empezar();
        QVERIFY(!v.lector->Leyendo());
        QTRY_VERIFY(v.aviso());
        QCOMPARE(v.textoDelAviso(), voz->Motivo());
    }

    void unServicioQueNoRespondeNoDetieneLaVentana()
    {
        if (!sinServicio().isEmpty())
            QSKIP(qPrintable(QStringLiteral("No speech service: ") + sinServicio()));
        Voz *voz = Voz::DelSistema();
        QSignalSpy fallida(voz, &Voz::Fallida);
        // The service never begins a sentence, or never ends one, so the wait can be short.
        LectorVoz::EsperaVoz() = 1500;
        VentanaQueLee v;
        v.lector->Empezar();
        QVERIFY(v.lector->Leyendo());
        // The user stops, starts and stops again, as in the freeze reported: each step returns,
        // whatever the service does.
        v.lector->Detener();
        v.lector->Empezar();
        v.lector->Detener();
        v.lector->Empezar();
        QVERIFY(v.lector->Leyendo());
        const int antes = latidos;
        QTRY_VERIFY(latidos > antes + 10);

        // Nothing is said: the reading stops and the user is told once.
        QTRY_VERIFY(v.aviso() || fallida.count() > 0);
        if (!v.aviso() || v.textoDelAviso() != LectorVoz::TextoNoResponde) {
            QTRY_VERIFY(v.aviso());
            if (v.textoDelAviso().contains(QStringLiteral("ninguna voz en español")))
                QSKIP("The service has no Spanish voice here");
        }
        QCOMPARE(v.textoDelAviso(), LectorVoz::TextoNoResponde);
        QVERIFY(!v.lector->Leyendo());
        v.aviso()->accept();
        QTRY_VERIFY(!v.aviso());

        // Asked again, it returns at once and says nothing more; the window still closes.
        v.lector->Empezar();
        v.lector->Detener();
        v.lector->Empezar();
        const int despues = latidos;
        QTRY_VERIFY(latidos > despues + 10);
        QVERIFY(!v.aviso());
        v.ventana.close();
        QVERIFY(!v.ventana.isVisible());

        // A service stuck inside a call is known as one that does not answer.
        if (caso() != QStringLiteral("sin_sonido")) {
            QTRY_VERIFY(!voz->Preparada());
            QVERIFY2(voz->Motivo().contains(QStringLiteral("no responde")), qPrintable(voz->Motivo()));
        }
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString c = caso();
    if (c == QStringLiteral("sin_servicio")) {
        qputenv("SPEECHD_ADDRESS", QFile::encodeName(QStringLiteral("unix_socket:") + dir.filePath(QStringLiteral("nadie.sock"))));
    } else if (c == QStringLiteral("muda")) {
        const QString ruta = dir.filePath(QStringLiteral("muda.sock"));
        if (socketMudo(ruta) < 0) {
            std::fputs("cannot make a listening socket\n", stderr);
            return 1;
        }
        qputenv("SPEECHD_ADDRESS", QFile::encodeName(QStringLiteral("unix_socket:") + ruta));
    } else if (c == QStringLiteral("colgada")) {
        // An output module that starts and never says a word; it ends by itself, later.
        const QString modulo = dir.filePath(QStringLiteral("colgado.sh"));
        QFile f(modulo);
        if (f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\nexec 3>&1\nexec timeout 120 cat >/dev/null\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        prepararServicio(dir, "AddModule \"colgado\" \"" + QFile::encodeName(modulo) + "\" \"\"\nDefaultModule colgado\n"
                              "AudioOutputMethod \"libao\"\n");
    } else if (c == QStringLiteral("sin_sonido")) {
        prepararServicio(dir, "AudioOutputMethod \"pulse\"\n");
    } else {
        prepararServicio(dir, "AudioOutputMethod \"libao\"\n");
    }
    QApplication app(argc, argv);
    TstVoz prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_voz.moc"
