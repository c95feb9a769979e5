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
#ifndef SIN_SERVICIO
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
#endif
}

class TstVoz : public QObject {
    Q_OBJECT
private slots:
#ifdef SIN_SERVICIO
    void sinServicioNoLeeYDiceElPorque()
    {
        // The service's address leads nowhere: the voice is not ready, says why in Spanish, and a
        // request to speak changes nothing.
        Voz *voz = Voz::DelSistema();
        QSignalSpy dicha(voz, &Voz::Dicha);
        QVERIFY(!voz->Preparada());
        QVERIFY2(voz->Motivo().startsWith(QStringLiteral("No se puede leer en voz alta: ")), qPrintable(voz->Motivo()));
        voz->Decir(QStringLiteral("Nadie lo oirá."));
        voz->Callar();
        QTest::qWait(200);
        QCOMPARE(dicha.count(), 0);
        QVERIFY(!voz->Preparada());
    }
#else
    void unaFraseEspanolaSeDiceHastaElFinal()
    {
        if (!sinServicio().isEmpty())
            QSKIP(qPrintable(QStringLiteral("No speech service: ") + sinServicio()));
        Voz *voz = Voz::DelSistema();
        if (!voz->Preparada())
            QSKIP(qPrintable(QStringLiteral("The voice cannot speak here; the program would say: ") + voz->Motivo()));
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
#endif
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
#ifdef SIN_SERVICIO
    qputenv("SPEECHD_ADDRESS", QFile::encodeName(QStringLiteral("unix_socket:") + dir.filePath(QStringLiteral("nadie.sock"))));
#else
    prepararServicio(dir);
#endif
    QApplication app(argc, argv);
    TstVoz prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_voz.moc"
