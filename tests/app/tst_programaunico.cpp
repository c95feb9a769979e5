#include "../comun/Proceso.h"
#include "app/FrmMain.h"
#include "app/LineaOrdenes.h"
#include "app/ProgramaUnico.h"
#include "gallery/FrmDocs.h"
#include "gallery/FrmNF.h"
#include "poems/CajaRima.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/ModVar.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

namespace {
const QString Id = QStringLiteral("org.example.ortavel");

LineaOrdenes::Orden orden(const QStringList &argumentos)
{
    return LineaOrdenes::Leer(QStringList{QStringLiteral("ortavel")} + argumentos, LineaOrdenes::LimitesDeLaObra());
}
}

// Two starts of the program on a session bus of the test's own: the first serves, the second
// hands its request over and ends.
class TstProgramaUnico : public QObject {
    Q_OBJECT
    QProcess bus_;
    QString direccion_;
    QTemporaryDir casa_;

    QProcessEnvironment entorno(const QString &direccion) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), direccion);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), casa_.filePath(QStringLiteral("datos")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), casa_.filePath(QStringLiteral("config")));
        return env;
    }

    // Starts the built program and waits for its end.
    struct Fin {
        bool termino = false;
        int codigo = -1;
        QByteArray errores;
    };
    Fin otraSalida(const QStringList &argumentos, bool atender = true)
    {
        QProcess p;
        p.setProcessEnvironment(entorno(direccion_));
        QSignalSpy fin(&p, &QProcess::finished);
        p.start(QStringLiteral(ORTAVEL_PROGRAMA), argumentos);
        Fin f;
        // Waiting without the event loop keeps this process from answering anything meanwhile.
        f.termino = atender ? fin.wait(Espera::Ms) : p.waitForFinished(Espera::Ms);
        f.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        f.errores = p.readAllStandardError();
        if (!f.termino)
            p.kill(), p.waitForFinished();
        return f;
    }

    static bool nombreTomado()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(Id);
    }

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is missing (Debian package dbus-daemon)");
        bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(bus_.waitForStarted(Espera::Ms));
        QTRY_VERIFY(bus_.canReadLine());
        direccion_ = QString::fromUtf8(bus_.readLine()).trimmed();
        QVERIFY(!direccion_.isEmpty());
        // Before this process's first use of the bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", direccion_.toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }
    void cleanupTestCase()
    {
        if (bus_.state() != QProcess::NotRunning) {
            bus_.kill();
            bus_.waitForFinished();
        }
    }
    void cleanup()
    {
        if (QDBusConnection::sessionBus().isConnected())
            QDBusConnection::sessionBus().interface()->unregisterService(Id);
    }

    // The first start opens its own place; each later start hands its place over and ends,
    // and the first opens it in its windows; favourites added through both are all kept.
    void laSegundaSalidaLaSirveLaPrimera()
    {
        QTemporaryDir dir;
        ModVar mv;
        FrmMain menu(mv, dir.path());
        ProgramaUnico unico(Id);
        QCOMPARE(unico.Empezar({QStringLiteral("--rima"), QStringLiteral("42")}), ProgramaUnico::Papel::Primero);
        QVERIFY(nombreTomado());
        menu.show();
        ProgramaUnico::Abrir(menu, orden({QStringLiteral("--rima"), QStringLiteral("42")}));
        unico.Servir(&menu);
        QTRY_VERIFY(menu.Visor() && menu.Visor()->TxtRima(42)->isVisible());
        menu.Navegador()->ImgAnhadir_Click();

        Fin f = otraSalida({QStringLiteral("--rima"), QStringLiteral("7")});
        QVERIFY(f.termino);
        QCOMPARE(f.codigo, 0);
        QTRY_VERIFY(menu.Visor() && menu.Visor()->TxtRima(7)->isVisible());
        QCOMPARE(mv.RimaActual, qint16(7));
        menu.Navegador()->ImgAnhadir_Click();
        QFile lista(dir.filePath(QStringLiteral("LstFav2.dat")));
        QVERIFY(lista.open(QIODevice::ReadOnly));
        QCOMPARE(lista.readAll(), QByteArray("427 ") + QByteArray("95").repeated(8));
        lista.close();

        f = otraSalida({QStringLiteral("--leyenda"), QStringLiteral("4"), QStringLiteral("--capitulo"), QStringLiteral("3")});
        QCOMPARE(f.codigo, 0);
        QTRY_VERIFY(menu.VentanaLeyendas() && menu.VentanaLeyendas()->UnidadActual == 3);
        QCOMPARE(menu.VentanaLeyendas()->CmbObra->currentIndex(), 3);
        QVERIFY(menu.VentanaLeyendas()->isVisible());

        // The documentation closes the poems, which keeps the favourites as they were.
        f = otraSalida({QStringLiteral("--documentacion=2")});
        QCOMPARE(f.codigo, 0);
        QTRY_VERIFY(menu.Documentacion() && menu.Documentacion()->DocActual() == 1);
        QTRY_VERIFY(!menu.Navegador());
        QVERIFY(lista.open(QIODevice::ReadOnly));
        QCOMPARE(lista.readAll(), QByteArray("427 ") + QByteArray("95").repeated(8));

        f = otraSalida({QStringLiteral("--album")});
        QCOMPARE(f.codigo, 0);
        QTRY_VERIFY(menu.Album() && menu.Album()->isVisible());

        // A bare start brings the program forward and ends too.
        f = otraSalida({});
        QCOMPARE(f.codigo, 0);
        QVERIFY(nombreTomado());
    }

    // The first start's own place opens once its menu is up, in front of it.
    void elLugarDeLaPrimeraSalidaSeAbreTrasElMenu()
    {
        QTemporaryDir dir;
        ModVar mv;
        FrmMain menu(mv, dir.path());
        menu.show();
        ProgramaUnico::AbrirAlEmpezar(menu, orden({QStringLiteral("--carta"), QStringLiteral("2"),
                                                   QStringLiteral("--pagina"), QStringLiteral("2")}));
        QTRY_VERIFY(menu.VentanaCelda() && menu.VentanaCelda()->isVisible());
        QCOMPARE(menu.VentanaCelda()->CmbObra->currentIndex(), 1);
        QCOMPARE(menu.VentanaCelda()->UnidadActual, qint16(2));
    }

    // What cannot be opened is the second start's to say; the first is never asked.
    void unaPeticionMalaNoLlegaALaPrimera()
    {
        QTemporaryDir dir;
        ModVar mv;
        FrmMain menu(mv, dir.path());
        ProgramaUnico unico(Id);
        QCOMPARE(unico.Empezar({}), ProgramaUnico::Papel::Primero);
        unico.Servir(&menu);
        const Fin f = otraSalida({QStringLiteral("--rima"), QStringLiteral("95")});
        QCOMPARE(f.codigo, 2);
        QVERIFY(f.errores.contains("no hay rima 95"));
        // Anyone on the bus may call: a request that is not a place opens nothing.
        unico.Pedir({QStringLiteral("--rima"), QStringLiteral("-3")});
        unico.Pedir({QStringLiteral("--buscar"), QStringLiteral("flor")});
        QVERIFY(!menu.Navegador());
    }

    // A first start whose event loop is stuck does not keep the second waiting for ever, nor let
    // it run a copy of its own beside the first: it ends, saying why.
    void unaPrimeraQueNoRespondeNoDejaOtraCopia()
    {
        ProgramaUnico unico(Id);
        QCOMPARE(unico.Empezar({}), ProgramaUnico::Papel::Primero);
        const Fin f = otraSalida({QStringLiteral("--rima"), QStringLiteral("3")}, false);
        QVERIFY(f.termino);
        QCOMPARE(f.codigo, 1);
        QVERIFY2(f.errores.contains("el programa ya está abierto, pero no responde"), f.errores.constData());
    }

    // The program itself, twice: the first holds the name and goes on; the second ends at once.
    void dosSalidasDelProgramaSonUnSoloPrograma()
    {
        QVERIFY(!nombreTomado());
        QTemporaryDir dir;
        const QString programa = dir.filePath(QStringLiteral("ortavel"));
        QVERIFY(QFile::copy(QStringLiteral(ORTAVEL_PROGRAMA), programa));
        QProcess primero;
        primero.setProcessEnvironment(entorno(direccion_));
        primero.start(programa, {QStringLiteral("--carta"), QStringLiteral("2")});
        QVERIFY(primero.waitForStarted(Espera::Ms));
        QTRY_VERIFY(nombreTomado());
        const Fin f = otraSalida({QStringLiteral("--carta"), QStringLiteral("2"), QStringLiteral("--pagina"), QStringLiteral("2")});
        QCOMPARE(f.codigo, 0);
        QTRY_VERIFY(AtiendeLaSenal(primero.processId(), SIGTERM) || primero.state() == QProcess::NotRunning);
        QCOMPARE(primero.state(), QProcess::Running);
        ::kill(pid_t(primero.processId()), SIGTERM);
        QVERIFY(primero.waitForFinished(Espera::Ms));
        QCOMPARE(primero.exitCode(), 0);
        QTRY_VERIFY(!nombreTomado());
    }

    // With no session bus each start runs alone, as before.
    void sinBusCorreSolo()
    {
        QTemporaryDir dir;
        const QString programa = dir.filePath(QStringLiteral("ortavel"));
        QVERIFY(QFile::copy(QStringLiteral(ORTAVEL_PROGRAMA), programa));
        QProcess p;
        p.setProcessEnvironment(entorno(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-hay-bus"))));
        p.start(programa, {QStringLiteral("--album")});
        QVERIFY(p.waitForStarted(Espera::Ms));
        // Its menu's load step has run once the favourites file is there.
        QTRY_VERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("LstFav2.dat"))));
        QTRY_VERIFY(AtiendeLaSenal(p.processId(), SIGTERM) || p.state() == QProcess::NotRunning);
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(Espera::Ms));
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_MAIN(TstProgramaUnico)
#include "tst_programaunico.moc"
