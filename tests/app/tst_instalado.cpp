// The program as a desktop installs it: its folder takes no files, so the favourites and the
// reading marks live in the user's data folder, and the help texts lie in the data folder.
#include "../poems/Ventanas.h"
#include "../reader/Lector.h"
#include "app/FrmMain.h"
#include "platform/AbrirShell.h"
#include "poems/ListaFavoritas.h"
#include "reader/MarcaLectura.h"
#include "shell/Carpetas.h"
#include "shell/ImagenBoton.h"

#include <QApplication>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How this run makes a folder that takes no files. Root writes through any permission, so as
// root the folder is bound read-only in a mount namespace of the test's own, or, without the
// right to mount, the test leaves root for the unprivileged user.
enum class Modo { Permisos, MontajeSoloLectura, UsuarioNobody, Ninguno };
Modo modo = Modo::Permisos;

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool escribir(const QString &ruta, const QByteArray &b)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}
QStringList entradas(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct Registro : AbrirShell::Abridor {
    QStringList destinos;
    bool Abrir(QWidget *, const QString &destino) override
    {
        destinos << destino;
        return true;
    }
};
}

class TstInstalado : public QObject {
    Q_OBJECT
    QTemporaryDir raiz_;
    QString prefijo_, programa_, ayudas_, usuario_;

    bool soloLectura(const QString &carpeta)
    {
        ::chmod(QFile::encodeName(carpeta).constData(), 0555);
        if (Carpetas::Escribible(carpeta) && modo == Modo::MontajeSoloLectura) {
            const QByteArray c = QFile::encodeName(carpeta);
            if (::mount(c.constData(), c.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, c.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                qWarning("read-only bind failed: %s", strerror(errno));
        }
        return !Carpetas::Escribible(carpeta);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(Carpetas::NombrePrograma);
        prefijo_ = raiz_.filePath(QStringLiteral("usr"));
        programa_ = prefijo_ + QStringLiteral("/bin");
        ayudas_ = prefijo_ + QStringLiteral("/share/ortavel");
        usuario_ = raiz_.filePath(QStringLiteral("casa"));
        QVERIFY(QDir().mkpath(programa_) && QDir().mkpath(ayudas_) && QDir().mkpath(usuario_));
        for (const char *a : {"RimAyuda.txt", "LeyAyuda.txt", "CelAyuda.txt"})
            QVERIFY(escribir(ayudas_ + QLatin1Char('/') + QLatin1String(a), "Ayuda.\r\n"));
        // The user's folders, away from the real home.
        qputenv("HOME", QFile::encodeName(usuario_));
        qputenv("XDG_DATA_HOME", QFile::encodeName(usuario_ + QStringLiteral("/datos")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(usuario_ + QStringLiteral("/config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(usuario_ + QStringLiteral("/cache")));
        qputenv("XDG_DATA_DIRS", "/nonexistent");
        const char *nombres[] = {"permissions", "read-only bind mount", "unprivileged user nobody", "none"};
        qInfo("read-only program folder made by: %s", nombres[int(modo)]);
    }
    void cleanupTestCase()
    {
        // The start made the program folder current; a mount in use cannot be taken away.
        QDir::setCurrent(raiz_.path());
        for (const QString &c : {programa_, ayudas_}) {
            ::umount(QFile::encodeName(c).constData());
            ::chmod(QFile::encodeName(c).constData(), 0755);
        }
    }

    void losDatosVanDondeElProgramaPuedeEscribir_data()
    {
        QTest::addColumn<bool>("escribible");
        QTest::newRow("program folder takes files") << true;
        QTest::newRow("program folder takes none") << false;
    }
    void losDatosVanDondeElProgramaPuedeEscribir()
    {
        // The choice itself, with the folder's answer given: it holds for root too.
        QFETCH(bool, escribible);
        QTemporaryDir casa;
        qputenv("XDG_DATA_HOME", QFile::encodeName(casa.filePath(QStringLiteral("a/b"))));
        ModVar mv;
        mv.RutaApp = QStringLiteral("/opt/ortavel/");
        Carpetas::ElegirDatos(mv, escribible);
        const QString usuario = casa.filePath(QStringLiteral("a/b/ortavel/"));
        QCOMPARE(Carpetas::Datos(mv, QStringLiteral("MarLec.dat")),
                 (escribible ? mv.RutaApp : usuario) + QStringLiteral("MarLec.dat"));
        QCOMPARE(QFileInfo(usuario).isDir(), !escribible);
        qputenv("XDG_DATA_HOME", QFile::encodeName(usuario_ + QStringLiteral("/datos")));
    }

    void laAyudaSeHallaJuntoAlProgramaOEnLaCarpetaInstalada()
    {
        QTemporaryDir portatil;
        QVERIFY(escribir(portatil.filePath(QStringLiteral("RimAyuda.txt")), "Ayuda."));
        ModVar mv;
        mv.RutaApp = portatil.path() + QLatin1Char('/');
        QCOMPARE(Carpetas::Ayuda(mv, QStringLiteral("RimAyuda.txt")), portatil.filePath(QStringLiteral("RimAyuda.txt")));
        // Nowhere at all: the name beside the program, for the desktop to report.
        QCOMPARE(Carpetas::Ayuda(mv, QStringLiteral("LeyAyuda.txt")), mv.RutaApp + QStringLiteral("LeyAyuda.txt"));
        mv.RutaApp = programa_ + QLatin1Char('/');
        QCOMPARE(Carpetas::Ayuda(mv, QStringLiteral("LeyAyuda.txt")), ayudas_ + QStringLiteral("/LeyAyuda.txt"));
    }

    void unProgramaInstaladoNoEscribeJuntoASiAunquePueda()
    {
        // Run by root, an installed program could write in its folder; it uses the user's.
        QTemporaryDir prefijo, casa;
        QVERIFY(QDir().mkpath(prefijo.filePath(QStringLiteral("bin"))));
        QVERIFY(QDir().mkpath(prefijo.filePath(QStringLiteral("share/ortavel"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(casa.path()));
        {
            ModVar mv;
            FrmMain menu(mv, prefijo.filePath(QStringLiteral("bin")));
            QCOMPARE(mv.RutaDatos, casa.filePath(QStringLiteral("ortavel/")));
            QCOMPARE(leer(casa.filePath(QStringLiteral("ortavel/LstFav2.dat"))), QByteArray("95").repeated(10));
        }
        QCOMPARE(entradas(prefijo.filePath(QStringLiteral("bin"))), QStringList());
        // A portable copy or the build folder, with no data folder beside it, keeps its files.
        QTemporaryDir portatil;
        ModVar mv;
        FrmMain menu(mv, portatil.path());
        QCOMPARE(mv.RutaDatos, QString());
        QVERIFY(QFileInfo(portatil.filePath(QStringLiteral("LstFav2.dat"))).isFile());
        qputenv("XDG_DATA_HOME", QFile::encodeName(usuario_ + QStringLiteral("/datos")));
    }

    void desdeUnaCarpetaDeSoloLecturaSeGuardanFavoritasYMarcas()
    {
        if (modo == Modo::Ninguno)
            QSKIP("root without the right to mount or to leave root: the choice is covered by "
                  "losDatosVanDondeElProgramaPuedeEscribir");
        QVERIFY(soloLectura(programa_));
        QVERIFY(soloLectura(ayudas_));
        const QString datos = usuario_ + QStringLiteral("/datos/ortavel/");
        {
            ModVar mv;
            FrmMain menu(mv, programa_);
            QCOMPARE(mv.RutaApp, programa_ + QLatin1Char('/'));
            QCOMPARE(mv.RutaDatos, datos);
            QCOMPARE(leer(datos + QStringLiteral("LstFav2.dat")), QByteArray("95").repeated(10));
            menu.show();
            menu.Cmd(FrmMain::Rimas)->click();
            FrmNR *nr = menu.Navegador();
            nr->TxtNRima->setFocus();
            nr->TxtNRima->selectAll();
            QTest::keyClicks(nr->TxtNRima, QStringLiteral("21"));
            nr->ImgAnhadir_Click();
            QCOMPARE(leer(datos + QStringLiteral("LstFav2.dat")), QByteArray("21") + QByteArray("95").repeated(9));

            Registro r;
            AbrirShell::Instalar(&r);
            nr->CmdAyuda->click();
            menu.Cmd(FrmMain::Leyendas)->click();
            FrmLeyendas *ley = menu.VentanaLeyendas();
            QVERIFY(ley);
            ley->CmdAyuda->click();
            AbrirShell::Instalar(nullptr);
            QCOMPARE(r.destinos, (QStringList{ayudas_ + QStringLiteral("/RimAyuda.txt"),
                                              ayudas_ + QStringLiteral("/LeyAyuda.txt")}));

            elegir(*ley, 2);
            ley->ImgSiguiente_Click();
            ley->TxtCapLey()->Seleccionar(120, 0);
            QTest::mouseClick(ley->OptMarcar, Qt::LeftButton);
            QTest::mouseClick(ley->ImgMarcador, Qt::LeftButton);
            QCOMPARE(leer(datos + QStringLiteral("MarLec.dat")), MarcaLectura::Registros({2, 2, 120, 0}));
            ley->close();
        }
        QCOMPARE(entradas(programa_), QStringList());
        // The next run reads them back from the same place.
        ModVar mv;
        FrmMain menu(mv, programa_);
        QCOMPARE(ListaFavoritas::Cargar(mv), 1);
        QCOMPARE(mv.Favoritas(1), qint16(21));
        menu.Cmd(FrmMain::Leyendas)->click();
        FrmLeyendas *ley = menu.VentanaLeyendas();
        QVERIFY(ley->OptIrA->isChecked());
        QTest::mouseClick(ley->ImgMarcador, Qt::LeftButton);
        QCOMPARE(ley->ObraActual, qint16(2));
        QCOMPARE(ley->TxtCapLey()->InicioSeleccion(), 120);
        ley->close();
    }
};

int main(int argc, char *argv[])
{
    // Decided before any thread starts: a mount namespace and a change of user are made for the
    // whole process only while it has one thread.
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
            modo = Modo::MontajeSoloLectura;
        else if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0)
            modo = Modo::UsuarioNobody;
        else
            modo = Modo::Ninguno;
    }
    QApplication app(argc, argv);
    TstInstalado t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_instalado.moc"
