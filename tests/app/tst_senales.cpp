#include "../poems/Ventanas.h"
#include "../shell/LimiteArchivos.h"
#include "platform/Senales.h"

#include <QMessageBox>
#include <QProcess>
#include <csignal>

namespace {
// Whether the process has a handler of its own for the signal: its caught signals, in /proc.
bool atiende(qint64 pid, int senal)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("SigCgt:"))
            return (l.mid(7).trimmed().toULongLong(nullptr, 16) >> (senal - 1)) & 1;
    return false;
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
        QTRY_VERIFY(atiende(pid, senal));
        ::kill(pid_t(pid), senal);
        QVERIFY(p.waitForFinished(Espera::Ms));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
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

QTEST_MAIN(TstSenales)
#include "tst_senales.moc"
