// The program started where no file may grow (ulimit -f 0): the kernel's SIGXFSZ would end it at
// its first write, before any window; ignored, the write fails, is told, and the program runs.
#include "../comun/Proceso.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

class TstLimiteArchivo : public QObject {
    Q_OBJECT
private slots:
    void sinSitioParaCrecerElProgramaSigue()
    {
        QTemporaryDir carpeta;
        const QString programa = carpeta.filePath("ortavel");
        QVERIFY(QFile::copy(QStringLiteral(ORTAVEL_PROGRAMA), programa));
        // A temporary file of an old cut-short save: the start removes it right after it has
        // tried to make the favourites file, so its going shows that the write was tried.
        const QString viejo = carpeta.filePath("LstFav2.dat.aB3xYz");
        {
            QFile f(viejo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("12");
            f.close();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit r{};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &r);
        });
        p.start(programa, {});
        QVERIFY(p.waitForStarted(Espera::Ms));
        QTRY_VERIFY(!QFileInfo::exists(viejo) || p.state() == QProcess::NotRunning);
        QCOMPARE(p.state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(carpeta.filePath("LstFav2.dat")));
        QTRY_VERIFY(AtiendeLaSenal(p.processId(), SIGTERM) || p.state() == QProcess::NotRunning);
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(Espera::Ms));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_MAIN(TstLimiteArchivo)
#include "tst_limitearchivo.moc"
