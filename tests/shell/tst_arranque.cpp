#include "LimiteArchivos.h"
#include "shell/Arranque.h"
#include "app/FrmMain.h"
#include "shell/ModVar.h"
#include "poems/ListaFavoritas.h"
#include "shell/Carpetas.h"

#include <QtTest>

namespace {
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

class TstArranque : public QObject {
    Q_OBJECT
private slots:
    void rutaAppTerminaEnUnSoloSeparador_data()
    {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("folder") << "/opt/ortavel" << "/opt/ortavel/";
        QTest::newRow("folder with separator") << "/opt/ortavel/" << "/opt/ortavel/";
    }
    void rutaAppTerminaEnUnSoloSeparador()
    {
        QFETCH(QString, carpeta);
        QFETCH(QString, ruta);
        QCOMPARE(Arranque::CalcularRutaApp(carpeta), ruta);
    }

    void primerArranqueCreaLaListaVaciaYElSegundoNoLaToca()
    {
        QTemporaryDir dir;
        {
            ModVar mv;
            FrmMain menu(mv, dir.path());
            QCOMPARE(mv.RutaApp, dir.path() + "/");
            QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
            QCOMPARE(leer(dir.filePath("LstFav2.dat")), QByteArray("95").repeated(10));
            QCOMPARE(mv.IndiceFav, qint16(11));
            QCOMPARE(mv.BufFav.texto(), QStringLiteral("95"));
            // The load step fills both text tables before the menu appears.
            QCOMPARE(mv.TextoLeyenda(1, 1).size(), 13729);
            QCOMPARE(mv.TextoCarta(1, 1).size(), 8180);
        }
        const QByteArray cambiada = "12 3 4795959595959595";
        {
            QFile f(dir.filePath("LstFav2.dat"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(cambiada);
        }
        ModVar mv;
        FrmMain menu(mv, dir.path());
        QCOMPARE(leer(dir.filePath("LstFav2.dat")), cambiada);
        QCOMPARE(mv.IndiceFav, qint16(0));
    }

    void unaCarpetaDondeNoSePuedeEscribirNoDetieneElPrograma()
    {
        // A folder entry of that name makes the file impossible to create, even for root.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("LstFav2.dat"));
        ModVar mv;
        FrmMain menu(mv, dir.path());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu, Espera::Ms));
        QVERIFY(QFileInfo(dir.filePath("LstFav2.dat")).isDir());
        QCOMPARE(QString(mv.Romanos(1)), QStringLiteral("I       "));
    }

    void unaCarpetaDondeNoCabeNingunArchivoNoDetieneElPrograma()
    {
        // No write can succeed there, for root too: the list is not created, not even empty,
        // and the menu comes up all the same.
        QTemporaryDir dir;
        ModVar mv;
        std::unique_ptr<FrmMain> menu;
        {
            LimiteArchivos limite{0};
            menu = std::make_unique<FrmMain>(mv, dir.path());
        }
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get(), Espera::Ms));
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(mv.TextoCarta(1, 1).size(), 8180);
    }

    void unEnlaceEnLugarDeLaListaNoSeSigue_data()
    {
        QTest::addColumn<bool>("roto");
        QTest::newRow("link to a file elsewhere") << false;
        QTest::newRow("dangling link") << true;
    }
    void unEnlaceEnLugarDeLaListaNoSeSigue()
    {
        QFETCH(bool, roto);
        QTemporaryDir programa, fuera;
        const QString destino = fuera.filePath("ajeno.dat");
        if (!roto) {
            QFile f(destino);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ajeno");
        }
        QVERIFY(QFile::link(destino, programa.filePath("LstFav2.dat")));
        ModVar mv;
        FrmMain menu(mv, programa.path());
        QVERIFY(QFileInfo(programa.filePath("LstFav2.dat")).isSymLink());
        QCOMPARE(leer(destino), roto ? QByteArray() : QByteArray("ajeno"));
        QCOMPARE(QFileInfo::exists(destino), !roto);
        QCOMPARE(QDir(fuera.path()).entryList(QDir::Files | QDir::Hidden).size(), roto ? 0 : 1);
    }
    // A save cut short by a kill at its last step leaves "LstFav2.dat.XXXXXX": the next start
    // takes away those of our own names that have lain there a while, and nothing else.
    void losTemporalesViejosSeQuitanAlArrancar()
    {
        QTemporaryDir dir;
        auto crear = [&dir](const QString &nombre, int segundos) {
            QFile f(dir.filePath(nombre));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("12");
            f.close();
            const QDateTime cuando = QDateTime::currentDateTime().addSecs(-segundos);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(cuando, QFileDevice::FileModificationTime));
        };
        crear("LstFav2.dat.aB3xYz", 3600);
        crear("MarLec1.dat.Q0q0Q0", 600);
        crear("MarLec.dat.ahora1", 0);         // another copy may be saving now
        crear("LstFav2.dat.aB3xY", 3600);      // not our pattern
        crear("notas.txt.aB3xYz", 3600);       // not our name
        crear("LstFav2.dat.aB3xYz.txt", 3600);
        QVERIFY(QFile::link(dir.filePath("notas.txt.aB3xYz"), dir.filePath("MarLec.dat.enlace")));
        ModVar mv;
        FrmMain menu(mv, dir.path());
        QDir d(dir.path());
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"LstFav2.dat", "LstFav2.dat.aB3xY", "LstFav2.dat.aB3xYz.txt", "MarLec.dat.ahora1",
                              "MarLec.dat.enlace", "notas.txt.aB3xYz"}));
    }
    // No HOME and a program folder that takes no files: Qt would name folders at the root. The
    // program makes nothing anywhere, reads what lies beside it, and a save says why it fails.
    void sinCasaNadaSeCreaEnLaRaiz()
    {
        const QByteArray home = qgetenv("HOME"), datos = qgetenv("XDG_DATA_HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        const bool habia = QFileInfo::exists("/.local");
        QTemporaryDir programa;
        QFile f(programa.filePath("LstFav2.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("7 " + QByteArray("95").repeated(9));
        f.close();
        ModVar mv;
        mv.RutaApp = programa.path() + "/";
        Carpetas::ElegirDatos(mv, false);
        QVERIFY(mv.SinCarpetaDatos);
        QCOMPARE(Carpetas::Datos(mv, Arranque::ArchivoFavoritas), QString());
        QCOMPARE(Carpetas::DatosParaLeer(mv, Arranque::ArchivoFavoritas), programa.filePath("LstFav2.dat"));
        QVERIFY(Arranque::AsegurarFavoritas(mv));
        QCOMPARE(ListaFavoritas::Cargar(mv), 1);
        mv.Favoritas(2) = 8;
        QString error;
        QVERIFY(!ListaFavoritas::Guardar(mv, &error));
        QVERIFY2(error.contains(QStringLiteral("HOME")), qPrintable(error));
        QCOMPARE(QFileInfo::exists("/.local"), habia);
        qputenv("HOME", home);
        if (!datos.isNull())
            qputenv("XDG_DATA_HOME", datos);
    }
};

QTEST_MAIN(TstArranque)
#include "tst_arranque.moc"
