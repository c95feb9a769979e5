#include "../poems/Ventanas.h"
#include "../shell/LimiteArchivos.h"
#include "platform/Senales.h"

#include <QMessageBox>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
// The signals of `linea` of /proc/PID/status ("SigCgt:", "ShdPnd:" ...) hold `senal`.
bool enEstado(qint64 pid, const char *linea, int senal)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(linea))
            return (l.mid(int(qstrlen(linea))).trimmed().toULongLong(nullptr, 16) >> (senal - 1)) & 1;
    return false;
}
bool pendiente(qint64 pid, int senal) { return enEstado(pid, "SigPnd:", senal) || enEstado(pid, "ShdPnd:", senal); }

// This program again, as a process whose event loop is held up for good once it has taken the
// signals: what a window stuck in a call that never returns leaves.
bool arrancarBloqueado(QProcess &p, unsigned plazo)
{
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bloqueado"), QString::number(plazo)});
    if (!p.waitForStarted(Espera::Ms))
        return false;
    QDeadlineTimer fin(Espera::Ms);
    while (!p.canReadLine()) {
        if (fin.hasExpired() || p.state() != QProcess::Running)
            return false;
        p.waitForReadyRead(1000);
    }
    return p.readLine().trimmed() == "bloqueado";
}
}

class TstSenales : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w))
                delete w;
    }

    // The program itself, ended from outside: it leaves through its own way out.
    void elProgramaTerminaPorSuSalidaNormal_data()
    {
        QTest::addColumn<int>("senal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void elProgramaTerminaPorSuSalidaNormal()
    {
        QFETCH(int, senal);
        QTemporaryDir carpeta;
        const QString programa = carpeta.filePath("ortavel");
        QVERIFY(QFile::copy(QStringLiteral(ORTAVEL_PROGRAMA), programa));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(programa, {});
        QVERIFY(p.waitForStarted(Espera::Ms));
        // Its load step has run once the favourites file is there; the signal is sent once the
        // program has its handler (before, the signal's default would end it).
        QTRY_VERIFY(QFileInfo::exists(carpeta.filePath("LstFav2.dat")));
        const qint64 pid = p.processId();
        QVERIFY(pid > 0);
        QTRY_VERIFY(enEstado(pid, "SigCgt:", senal));
        ::kill(pid_t(pid), senal);
        QVERIFY(p.waitForFinished(Espera::Ms));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

    // Held up, the program still ends: at a second signal, or when the first has had no answer
    // within the time given.
    void unProgramaBloqueadoTerminaConLaSegundaSenal_data()
    {
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("segunda");
        QTest::newRow("SIGTERM dos veces") << int(SIGTERM) << int(SIGTERM);
        QTest::newRow("SIGINT y SIGTERM") << int(SIGINT) << int(SIGTERM);
        QTest::newRow("SIGHUP y SIGINT") << int(SIGHUP) << int(SIGINT);
    }
    void unProgramaBloqueadoTerminaConLaSegundaSenal()
    {
        QFETCH(int, primera);
        QFETCH(int, segunda);
        QProcess p;
        // Given ten minutes to answer the first: only the second can end it within the test.
        QVERIFY(arrancarBloqueado(p, 600));
        const qint64 pid = p.processId();
        ::kill(pid_t(pid), primera);
        QTRY_VERIFY(!pendiente(pid, primera));
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(pid_t(pid), segunda);
        QVERIFY(p.waitForFinished(Espera::Ms));
        // Ended by the signal itself, as its sender meant.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(p.exitCode(), segunda);
    }

    void unProgramaBloqueadoTerminaAlVencerElPlazo()
    {
        QProcess p;
        QVERIFY(arrancarBloqueado(p, 1));
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(Espera::Ms));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(p.exitCode(), int(SIGTERM));
    }

    void alTerminarSeGuardaLoQueNoSePudoGuardarAntes()
    {
        Ventanas v;
        {
            LimiteArchivos lleno{0};
            v.teclear(QStringLiteral("21"));
            v.nr()->ImgAnhadir_Click();
        }
        QCOMPARE(v.archivo(), QByteArray("95").repeated(10));
        Senales::AlTerminar(v.menu.get(), [&v] { v.menu->close(); });
        QTimer::singleShot(0, qApp, [] { ::raise(SIGTERM); });
        QTimer::singleShot(Espera::Ms, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(v.archivo(), QByteArray("21") + QByteArray("95").repeated(9));
        QVERIFY(!v.nr()->isVisible());
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--bloqueado") == 0) {
        QCoreApplication app(argc, argv);
        QObject contexto;
        Senales::AlTerminar(&contexto, [] { std::_Exit(0); }, unsigned(std::atoi(argv[2])));
        std::puts("bloqueado");
        std::fflush(stdout);
        // The event loop never runs: the thread waits for ever (the test keeps the pipe open).
        char c;
        while (::read(STDIN_FILENO, &c, 1) != 0) {
        }
        return 3;
    }
    QApplication app(argc, argv);
    TstSenales prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_senales.moc"
