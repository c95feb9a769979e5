// The desktop's own voice says a short Spanish sentence from start to end. The test runs a
// speech service of its own, private to it, whose sound goes to a null device, so that it needs
// no sound card; where the machine has no speech service it is skipped and says why.
#include "platform/Voz.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString &sinServicio()
{
    static QString motivo;
    return motivo;
}

// Before anything speaks: a home, a runtime folder and a configuration of our own, so that the
// service the voice starts is ours alone, ends by itself and plays into nothing.
void prepararServicio(const QTemporaryDir &dir)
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
    // libao's null driver: the sound is made and thrown away.
    propia.write("\nAudioOutputMethod \"libao\"\n");
    propia.close();
    QFile ao(raiz + QStringLiteral("/.libao"));
    if (ao.open(QIODevice::WriteOnly))
        ao.write("default_driver=null\n");
    qputenv("HOME", QFile::encodeName(raiz));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(raiz + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(raiz + QStringLiteral("/run")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(raiz + QStringLiteral("/cache")));
}
}

class TstVoz : public QObject {
    Q_OBJECT
private slots:
    void unaFraseEspanolaSeDiceHastaElFinal()
    {
        if (!sinServicio().isEmpty())
            QSKIP(qPrintable(QStringLiteral("No speech service: ") + sinServicio()));
        Voz *voz = Voz::DelSistema();
        if (!voz->Preparada())
            QSKIP(qPrintable(QStringLiteral("No Spanish voice to be had here; the program would say: ") + voz->Motivo()));
        qInfo("Voice: %s", qPrintable(voz->NombreVoz()));
        QVERIFY(!voz->NombreVoz().isEmpty());
        QSignalSpy empezada(voz, &Voz::Empezada);
        QSignalSpy dicha(voz, &Voz::Dicha);
        QSignalSpy fallida(voz, &Voz::Fallida);
        voz->Decir(QStringLiteral("Buenas tardes, doña Oralda."));
        QTRY_VERIFY_WITH_TIMEOUT(dicha.count() == 1 || fallida.count() > 0, 30000);
        QCOMPARE(fallida.count(), 0);
        // Begun, then ended: said, not dropped.
        QCOMPARE(empezada.count(), 1);

        // And the next one after it.
        voz->Decir(QStringLiteral("Adiós."));
        QTRY_VERIFY_WITH_TIMEOUT(dicha.count() == 2 || fallida.count() > 0, 30000);
        QCOMPARE(fallida.count(), 0);
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    prepararServicio(dir);
    QApplication app(argc, argv);
    TstVoz prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_voz.moc"
