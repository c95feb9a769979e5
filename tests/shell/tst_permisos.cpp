// What the program does with files it may not read or write, run as a user without privileges:
// started as root, the test makes the files of another user and a read-only disk first, then
// becomes nobody for the checks. Run by anyone else, the cases that need another user's file or
// a disk of its own are skipped, saying why.
#include "app/FrmMain.h"
#include "poems/FrmNR.h"
#include "shell/Ajustes.h"
#include "shell/ArchivoDatos.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/ModVar.h"
#include "shell/TamanoTexto.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t Nadie = 65534;

// Made as root before the change of user; empty when the run did not start as root.
QString raiz;
bool soloLectura = false;  // raiz/ro is a read-only disk

QString en(const QString &ruta) { return raiz + QLatin1Char('/') + ruta; }

bool crear(const QString &ruta, const QByteArray &datos, mode_t modo, uid_t dueno)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
        return false;
    f.close();
    const QByteArray r = QFile::encodeName(ruta);
    return ::chmod(r.constData(), modo) == 0 && ::chown(r.constData(), dueno, dueno) == 0;
}

bool carpeta(const QString &ruta, mode_t modo, uid_t dueno)
{
    const QByteArray r = QFile::encodeName(ruta);
    return QDir().mkpath(ruta) && ::chmod(r.constData(), modo) == 0 && ::chown(r.constData(), dueno, dueno) == 0;
}

const QByteArray Lista = QByteArray("3 4 ") + QByteArray("95").repeated(8);

// As root: another user's files (root's) in folders of nobody's, a home nobody cannot write,
// and, in a mount namespace of this process alone, a read-only disk.
bool preparar()
{
    char plantilla[] = "/tmp/ortavel-permisos-XXXXXX";
    if (!::mkdtemp(plantilla))
        return false;
    raiz = QString::fromLocal8Bit(plantilla);
    ::chmod(plantilla, 0755);
    bool ok = carpeta(en("ajena"), 0755, Nadie) && crear(en("ajena/LstFav2.dat"), Lista, 0600, 0) &&
              carpeta(en("config/ortavel"), 0755, Nadie) &&
              crear(en("config/ortavel/ortavel.conf"), "[TamanoTexto]\nFrmCelda=3\n", 0600, 0) &&
              carpeta(en("config644/ortavel"), 0755, Nadie) &&
              crear(en("config644/ortavel/ortavel.conf"), "[TamanoTexto]\nFrmCelda=3\n", 0644, 0) &&
              carpeta(en("casa"), 0755, 0) && carpeta(en("programa"), 0755, 0) && carpeta(en("ro"), 0755, 0);
    if (ok && ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
        const QByteArray ro = QFile::encodeName(en("ro"));
        soloLectura = ::mount("ortavel", ro.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0 &&
                      ::chown(ro.constData(), Nadie, Nadie) == 0 &&
                      crear(en("ro/LstFav2.dat"), Lista, 0644, Nadie) &&
                      ::mount(nullptr, ro.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    return ok;
}

struct Identidad {
    ino_t nodo = 0;
    off_t largo = 0;
    mode_t modo = 0;
    uid_t dueno = 0;
    bool operator==(const Identidad &o) const
    {
        return nodo == o.nodo && largo == o.largo && modo == o.modo && dueno == o.dueno;
    }
};
Identidad identidad(const QString &ruta)
{
    struct stat st {};
    ::lstat(QFile::encodeName(ruta).constData(), &st);
    return {st.st_ino, st.st_size, mode_t(st.st_mode & 07777), st.st_uid};
}

// The poem typed into the navigator's number box, added to the favourites.
void anadir(FrmNR *nr, const QString &rima)
{
    nr->TxtNRima->setFocus();
    nr->TxtNRima->selectAll();
    QTest::keyClicks(nr->TxtNRima, rima);
    nr->ImgAnhadir_Click();
}

QList<QMessageBox *> avisos(const QString &nombre)
{
    QList<QMessageBox *> l;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            l << static_cast<QMessageBox *>(w);
    return l;
}
}

class TstPermisos : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        qDeleteAll(avisos(QStringLiteral("AvisoFavoritas")) + avisos(QStringLiteral("AvisoAjustes")));
    }

    // A list that exists but cannot be read is told when the navigator opens, and the first
    // add does not write over it: what it holds is the user's, even unseen.
    void unaListaIlegibleSeDiceYNoSeSobrescribe_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("mode 0200") << "0200";
        QTest::newRow("another user's file at 600") << "ajena";
    }
    void unaListaIlegibleSeDiceYNoSeSobrescribe()
    {
        QFETCH(QString, caso);
        QTemporaryDir propia;
        QString programa;
        if (caso == "0200") {
            programa = propia.path();
            QVERIFY(crear(propia.filePath("LstFav2.dat"), Lista, 0200, ::geteuid()));
        } else {
            if (raiz.isEmpty())
                QSKIP("not started as root: no file of another user can be made");
            programa = en("ajena");
        }
        const QString ruta = programa + "/LstFav2.dat";
        const Identidad antes = identidad(ruta);
        {
            ModVar mv;
            FrmMain menu(mv, programa);
            menu.show();
            menu.Cmd(FrmMain::Rimas)->click();
            QTRY_COMPARE(avisos(QStringLiteral("AvisoFavoritas")).size(), 1);
            QMessageBox *aviso = avisos(QStringLiteral("AvisoFavoritas")).first();
            QCOMPARE(aviso->text(), QStringLiteral("Las favoritas guardadas no se pueden leer."));
            QVERIFY2(aviso->informativeText().startsWith(QStringLiteral("«LstFav2.dat» no se puede leer: no hay permiso.")),
                     qPrintable(aviso->informativeText()));
            FrmNR *nr = menu.Navegador();
            anadir(nr, QStringLiteral("12"));
            QCOMPARE(mv.Favoritas(1), qint16(12));  // kept in memory
            nr->close();
            QCOMPARE(avisos(QStringLiteral("AvisoFavoritas")).size(), 1);
            menu.close();
        }
        QVERIFY(identidad(ruta) == antes);
        QCOMPARE(QDir(programa).entryList(QDir::Files | QDir::Hidden), QStringList{"LstFav2.dat"});
    }

    // Another user's settings file is not replaced, and not read where its mode says no; the
    // size is kept for the run.
    void unosAjustesAjenosNoSeReemplazan_data()
    {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<bool>("seLee");
        QTest::addColumn<QString>("error");
        QTest::newRow("600") << "config" << false
                             << "«ortavel.conf» no se puede leer, y el programa no lo reemplaza.";
        QTest::newRow("644") << "config644" << true
                             << "No se puede reemplazar «ortavel.conf»: no hay permiso para escribir.";
    }
    void unosAjustesAjenosNoSeReemplazan()
    {
        QFETCH(QString, carpeta);
        QFETCH(bool, seLee);
        QFETCH(QString, error);
        if (raiz.isEmpty())
            QSKIP("not started as root: no file of another user can be made");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(en(carpeta)));
        Ajustes::Olvidar();
        const QString ruta = en(carpeta + "/ortavel/ortavel.conf");
        const Identidad antes = identidad(ruta);
        QCOMPARE(Ajustes::Entero("TamanoTexto", "FrmCelda"), seLee ? std::optional<int>(3) : std::nullopt);
        QString dicho;
        QVERIFY(!Ajustes::Fijar("TamanoTexto", "FrmCelda", 2, &dicho));
        QCOMPARE(dicho, error);
        QCOMPARE(Ajustes::Entero("TamanoTexto", "FrmCelda"), std::optional<int>(2));
        QVERIFY(identidad(ruta) == antes);
        QCOMPARE(QDir(en(carpeta + "/ortavel")).entryList(QDir::Files | QDir::Hidden), QStringList{"ortavel.conf"});
        Ajustes::Olvidar();
    }

    // A home the user cannot write: the warnings name the user's folders, not the program's,
    // and say why.
    void unaCasaDeSoloLecturaNombraLaCarpetaDelUsuario()
    {
        if (raiz.isEmpty())
            QSKIP("not started as root: no folder of another user can be made");
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(en("casa")));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        Ajustes::Olvidar();
        TamanoTexto::OlvidarAviso();
        {
            ModVar mv;
            FrmMain menu(mv, en("programa"));
            QCOMPARE(mv.RutaDatos, en("casa/.local/share/ortavel/"));
            menu.show();
            menu.Cmd(FrmMain::Rimas)->click();
            FrmNR *nr = menu.Navegador();
            anadir(nr, QStringLiteral("12"));
            QTRY_COMPARE(avisos(QStringLiteral("AvisoFavoritas")).size(), 1);
            QCOMPARE(avisos(QStringLiteral("AvisoFavoritas")).first()->informativeText(),
                     QStringLiteral("No se puede crear «LstFav2.dat» en la carpeta «%1»: no hay permiso para escribir. "
                                    "La lista se conserva mientras el programa siga abierto.")
                         .arg(en("casa/.local/share/ortavel")));
            nr->close();
        }
        QWidget ventana;
        TamanoTexto t(&ventana, {new QPlainTextEdit(&ventana)}, QStringLiteral("FrmCelda"));
        t.Agrandar();
        QTRY_COMPARE(avisos(QStringLiteral("AvisoAjustes")).size(), 1);
        QCOMPARE(avisos(QStringLiteral("AvisoAjustes")).first()->informativeText(),
                 QStringLiteral("No se puede crear «ortavel.conf» en la carpeta «%1»: no hay permiso para escribir. "
                                "Se conserva mientras el programa siga abierto.")
                     .arg(en("casa/.config/ortavel")));
        QCOMPARE(QDir(en("casa")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        qputenv("HOME", home);
        Ajustes::Olvidar();
    }

    // A read-only disk is called one, whether the file is to be replaced or made.
    void unDiscoDeSoloLecturaLoDice()
    {
        if (!soloLectura)
            QSKIP("no read-only disk: it needs a start as root that may mount one");
        QString error;
        QVERIFY(!ArchivoDatos::Escribir(en("ro/LstFav2.dat"), Lista, &error));
        QCOMPARE(error, QStringLiteral("No se puede reemplazar «LstFav2.dat»: el disco es de solo lectura."));
        QVERIFY(!ArchivoDatos::Escribir(en("ro/MarLec.dat"), Lista, &error));
        QCOMPARE(error, QStringLiteral("No se puede crear «MarLec.dat» en la carpeta «%1»: el disco es de solo lectura.")
                            .arg(en("ro")));
    }
};

int ejecutar(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TstPermisos t;
    return QTest::qExec(&t, argc, argv);
}

int main(int argc, char *argv[])
{
    if (::geteuid() != 0)
        return ejecutar(argc, argv);
    // Decided before any thread starts: the mount namespace and the change of user are made for
    // the whole process only while it has one thread. The checks run in a child that becomes
    // nobody; this process stays root to take the files away afterwards.
    if (!preparar())
        raiz.clear();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nadie) != 0 || ::setuid(Nadie) != 0)
            ::_exit(1);
        ::_exit(ejecutar(argc, argv));
    }
    int estado = 1;
    if (hijo > 0)
        ::waitpid(hijo, &estado, 0);
    if (soloLectura)
        ::umount2(QFile::encodeName(en("ro")).constData(), MNT_DETACH);
    if (!raiz.isEmpty())
        QDir(raiz).removeRecursively();
    return hijo > 0 && WIFEXITED(estado) ? WEXITSTATUS(estado) : 1;
}

#include "tst_permisos.moc"
