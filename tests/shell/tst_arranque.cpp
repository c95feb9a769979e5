#include "shell/Arranque.h"
#include "app/FrmMain.h"
#include "shell/ModVar.h"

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
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(QFileInfo(dir.filePath("LstFav2.dat")).isDir());
        QCOMPARE(QString(mv.Romanos(1)), QStringLiteral("I       "));
    }

    void unaCarpetaDeSoloLecturaNoDetieneElPrograma()
    {
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        ModVar mv;
        FrmMain menu(mv, dir.path());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(TstArranque)
#include "tst_arranque.moc"
