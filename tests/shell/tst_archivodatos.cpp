#include "EntradasDatos.h"
#include "LimiteArchivos.h"
#include "shell/ArchivoDatos.h"

#include <QtTest>
#include <sys/stat.h>

namespace {
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}
void escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}
QStringList entradas(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
mode_t modo(const QString &ruta)
{
    struct stat st;
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
}

class TstArchivoDatos : public QObject {
    Q_OBJECT
    const QByteArray viejo = "12 3 4795959595959595";
    const QByteArray nuevo = "21" + QByteArray("95").repeated(9);

private slots:
    // What stands in the file's place, and what reading and writing do with it.
    void soloUnArchivoNormal_data() { EntradasDatos::Filas(); }
    void soloUnArchivoNormal()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, seLee);
        QFETCH(bool, seEscribe);
        QTemporaryDir programa, fuera;
        const QString ruta = programa.filePath("LstFav2.dat");
        const QString destino = fuera.filePath("otro.dat");
        QVERIFY(EntradasDatos::Poner(entrada, ruta, destino, viejo));

        const std::optional<QByteArray> leido = ArchivoDatos::Leer(ruta, 20);
        QCOMPARE(leido.has_value(), seLee);
        // A file counts as there exactly when it would be read.
        QCOMPARE(ArchivoDatos::Existe(ruta), seLee);
        if (seLee)
            QCOMPARE(*leido, viejo);
        QCOMPARE(ArchivoDatos::Impedimento(ruta).isEmpty(), seEscribe);

        QString error;
        QCOMPARE(ArchivoDatos::Escribir(ruta, nuevo, &error), seEscribe);
        QCOMPARE(error.isEmpty(), seEscribe);
        if (seEscribe) {
            QCOMPARE(leer(ruta), nuevo);
            QVERIFY(QFileInfo(ruta).isFile() && !QFileInfo(ruta).isSymLink());
        } else {
            // Nothing written through the link, nothing created at its end, nothing left over.
            QVERIFY(error.contains(QStringLiteral("«LstFav2.dat»")));
            QCOMPARE(entradas(programa.path()), QStringList{"LstFav2.dat"});
            QCOMPARE(leer(destino), entrada == "enlace" ? viejo : QByteArray("<none>"));
            QCOMPARE(QFileInfo(ruta).isSymLink(), entrada.startsWith("enlace"));
        }
    }

    void elReemplazoConservaElModo_data()
    {
        QTest::addColumn<int>("permisos");
        QTest::newRow("0444") << 0444;
        QTest::newRow("0640") << 0640;
        QTest::newRow("0600") << 0600;
    }
    void elReemplazoConservaElModo()
    {
        QFETCH(int, permisos);
        QTemporaryDir dir;
        const QString ruta = dir.filePath("LstFav2.dat");
        escribir(ruta, viejo);
        QCOMPARE(::chmod(QFile::encodeName(ruta).constData(), mode_t(permisos)), 0);
        const bool puede = ArchivoDatos::Escribir(ruta, nuevo);
        // Root writes a file whose mode forbids it; anyone else is refused and the file stays.
        if (puede || ::geteuid() == 0) {
            QVERIFY(puede);
            QCOMPARE(leer(ruta), nuevo);
        } else {
            QCOMPARE(leer(ruta), viejo);
        }
        QCOMPARE(int(modo(ruta)), permisos);
        QCOMPARE(entradas(dir.path()), QStringList{"LstFav2.dat"});
    }

    void unDiscoLlenoDejaEnteroElArchivoViejo_data()
    {
        QTest::addColumn<int>("cabe");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("half fits") << 10;
    }
    void unDiscoLlenoDejaEnteroElArchivoViejo()
    {
        QFETCH(int, cabe);
        QTemporaryDir dir;
        const QString ruta = dir.filePath("LstFav2.dat");
        escribir(ruta, viejo);
        QString error;
        bool escrito = true;
        {
            LimiteArchivos limite{rlim_t(cabe)};
            escrito = ArchivoDatos::Escribir(ruta, nuevo, &error);
        }
        QVERIFY(!escrito);
        QCOMPARE(leer(ruta), viejo);
        QCOMPARE(entradas(dir.path()), QStringList{"LstFav2.dat"});
        QVERIFY2(error.startsWith(QStringLiteral("No se pudo escribir «LstFav2.dat»")), qPrintable(error));

        // And a file that cannot be made at all is not made, not even empty.
        const QString otra = dir.filePath("MarLec.dat");
        {
            LimiteArchivos limite{rlim_t(cabe)};
            escrito = ArchivoDatos::Escribir(otra, nuevo, &error);
        }
        QVERIFY(!escrito);
        QVERIFY(!QFileInfo::exists(otra));
        QCOMPARE(entradas(dir.path()), QStringList{"LstFav2.dat"});
    }
    // No more is read than the format holds, plus one byte to tell a longer file: a sparse file
    // of two gigabytes costs what a small one does.
    void seLeeSoloLoQueElFormatoPuedeTener()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("MarLec.dat");
        escribir(ruta, QByteArray(40, 'a'));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(qint64(2) << 30));
        f.close();
        QCOMPARE(ArchivoDatos::Leer(ruta, 40).value_or(QByteArray()), QByteArray(40, 'a') + '\0');
        escribir(ruta, "corto");
        QCOMPARE(ArchivoDatos::Leer(ruta, 40).value_or(QByteArray()), QByteArray("corto"));
    }

    // What the user is told when a file cannot be made: the folder it was meant for, and why.
    void noPoderCrearDiceDondeYPorQue()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("datos/ortavel/LstFav2.dat");
        QString error;
        QVERIFY(!ArchivoDatos::Escribir(ruta, nuevo, &error));
        QCOMPARE(error, QStringLiteral("No se puede crear «LstFav2.dat» en la carpeta «%1»: la carpeta no existe y no "
                                       "se puede crear.").arg(dir.filePath("datos/ortavel")));
        QVERIFY(!ArchivoDatos::Escribir(QString(), nuevo, &error));
        QVERIFY2(error.contains(QStringLiteral("HOME")), qPrintable(error));
    }
};

QTEST_MAIN(TstArchivoDatos)
#include "tst_archivodatos.moc"
