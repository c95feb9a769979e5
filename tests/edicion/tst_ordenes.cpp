// The program run from the command line for an edition: no window, no display, an exit status
// and, on failure, a Spanish message and no file.
#include "tests/edicion/Herramientas.h"

#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t Nadie = 65534;

Salida ortavel(const QStringList &argumentos, bool comoNadie = false, const QString &programa = QStringLiteral(ORTAVEL_PROGRAMA))
{
    return Correr(programa, argumentos, [comoNadie](QProcess &p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No display at all: the program must not need one.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        if (comoNadie)
            p.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(Nadie) != 0 || ::setuid(Nadie) != 0)
                    ::_exit(99);
            });
    });
}
}

class TstOrdenes : public QObject {
    Q_OBJECT
private slots:
    void escribeLasObrasSinPantalla_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QByteArray>("principio");
        QTest::newRow("EPUB") << "--epub" << QByteArray("PK\x03\x04", 4);
        QTest::newRow("PDF") << "--pdf" << QByteArray("%PDF-");
    }
    void escribeLasObrasSinPantalla()
    {
        QFETCH(QString, opcion);
        QFETCH(QByteArray, principio);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("Obras de Ortavel"));
        const Salida s = ortavel({opcion, ruta});
        QVERIFY(s.corrio);
        QVERIFY2(s.codigo == 0, qPrintable(s.errores));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(principio.size()), principio);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
    }

    // What makes the books and prints is a module of its own: a start of the program loads none of
    // the libraries it needs, and the program without the module tells why it makes no book,
    // leaving no file.
    void laEdicionNoSeCargaAlEmpezar()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));  // as ldd lists them
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORTAVEL_PROGRAMA), {});
        QVERIFY(p.waitForFinished(60000));
        const QString cargadas = QString::fromLocal8Bit(p.readAllStandardOutput());
        QVERIFY2(cargadas.contains(QLatin1String("libQt6Widgets")), qPrintable(cargadas));
        for (const char *biblioteca : {"libzip", "libQt6PrintSupport", "libQt6Svg", "libcrypto", "libcups"})
            QVERIFY2(!cargadas.contains(QLatin1String(biblioteca)), biblioteca);
    }
    void sinElModuloNoHayLibroYSeExplica_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::newRow("EPUB") << "--epub";
        QTest::newRow("PDF") << "--pdf";
    }
    void sinElModuloNoHayLibroYSeExplica()
    {
        QFETCH(QString, opcion);
        QTemporaryDir dir;
        const QString solo = dir.filePath(QStringLiteral("ortavel"));
        QVERIFY(QFile::copy(QStringLiteral(ORTAVEL_PROGRAMA), solo));
        const QString libro = dir.filePath(QStringLiteral("obras"));
        const Salida s = ortavel({opcion, libro}, false, solo);
        QVERIFY(s.corrio);
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.errores.contains(QLatin1String("Falta la parte del programa que hace los libros")), qPrintable(s.errores));
        QVERIFY(!QFile::exists(libro));
    }

    void unaOrdenIncompletaSeDiceEnEspanol_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin fichero") << QStringList{QStringLiteral("--pdf")} << "«--pdf» necesita el nombre de un fichero";
        QTest::newRow("dos ediciones") << QStringList{QStringLiteral("--pdf"), QStringLiteral("a"), QStringLiteral("--epub"), QStringLiteral("b")}
                                       << "«--pdf» y «--epub» no van juntos";
        QTest::newRow("una carpeta que no existe") << QStringList{QStringLiteral("--epub"), QStringLiteral("/no/existe/obras.epub")}
                                                   << "la carpeta no existe";
    }
    void unaOrdenIncompletaSeDiceEnEspanol()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        const Salida s = ortavel(argumentos);
        QVERIFY(s.corrio);
        QVERIFY(s.codigo != 0);
        QVERIFY2(s.errores.contains(mensaje), qPrintable(s.errores));
        QVERIFY(!QFile::exists(QStringLiteral("a")) && !QFile::exists(QStringLiteral("b")));
    }

    void unaCarpetaSinPermisoNoRecibeNada()
    {
        // Run by root, the program runs as nobody, for whom the folder is closed.
        const bool root = ::geteuid() == 0;
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString cerrada = dir.filePath(QStringLiteral("cerrada"));
        QVERIFY(QDir().mkdir(cerrada));
        QVERIFY(::chmod(QFile::encodeName(cerrada).constData(), 0555) == 0);
        const Salida s = ortavel({QStringLiteral("--epub"), cerrada + QStringLiteral("/obras.epub")}, root);
        ::chmod(QFile::encodeName(cerrada).constData(), 0755);
        QVERIFY(s.corrio);
        QVERIFY2(s.codigo == 1, qPrintable(QString::number(s.codigo) + s.errores));
        QVERIFY2(s.errores.contains(QLatin1String("no hay permiso para escribir")), qPrintable(s.errores));
        QVERIFY(QDir(cerrada).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(TstOrdenes)
#include "tst_ordenes.moc"
