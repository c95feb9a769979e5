// The settings file under the rules of the data files: never through a link, never blocked on
// what is not a file, no more read than settings can be, every failed save told once and the
// value kept in memory, nothing made at the root when there is no HOME, and two copies of the
// program keeping each other's values.
#include "EntradasDatos.h"
#include "LimiteArchivos.h"
#include "shell/Ajustes.h"
#include "shell/TamanoTexto.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}
void escribir(const QString &ruta, const QByteArray &datos)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}
QList<QMessageBox *> avisos()
{
    QList<QMessageBox *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMessageBox *>(w); m && m->objectName() == QLatin1String("AvisoAjustes"))
            r << m;
    return r;
}
}

class TstAjustes : public QObject {
    Q_OBJECT
    QTemporaryDir casa_;
    QString carpeta() const { return casa_.filePath("config/ortavel"); }
    QString ruta() const { return carpeta() + "/ortavel.conf"; }

private slots:
    void init()
    {
        qputenv("HOME", QFile::encodeName(casa_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa_.filePath("config")));
        QDir(casa_.filePath("config")).removeRecursively();
        QDir(casa_.filePath("fuera")).removeRecursively();
        QDir().mkpath(casa_.filePath("fuera"));
        Ajustes::Olvidar();
        TamanoTexto::OlvidarAviso();
        qDeleteAll(avisos());
    }

    void laRutaEsLaCarpetaDelUsuario()
    {
        QCOMPARE(Ajustes::Ruta(), ruta());
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(Ajustes::Ruta(), casa_.filePath(".config/ortavel/ortavel.conf"));
    }

    // What stands in the file's place: read or not, written or not, and nothing else touched.
    void soloUnArchivoNormal_data() { EntradasDatos::Filas(); }
    void soloUnArchivoNormal()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, seLee);
        QFETCH(bool, seEscribe);
        const QByteArray viejo = "[TamanoTexto]\nFrmCelda=3\n";
        const QString destino = casa_.filePath("fuera/passwd");
        // With no folder either, when there is nothing yet: both are made.
        if (entrada != "nada")
            QDir().mkpath(carpeta());
        QVERIFY(EntradasDatos::Poner(entrada, ruta(), destino, viejo));
        if (entrada == "archivo")
            QCOMPARE(::chmod(QFile::encodeName(ruta()).constData(), 0640), 0);

        QCOMPARE(Ajustes::Entero("TamanoTexto", "FrmCelda"), seLee ? std::optional<int>(3) : std::nullopt);
        QString error;
        QCOMPARE(Ajustes::Fijar("TamanoTexto", "FrmLeyendas", 2, &error), seEscribe);
        QCOMPARE(error.isEmpty(), seEscribe);
        // Kept for the run whatever became of the save.
        QCOMPARE(Ajustes::Entero("TamanoTexto", "FrmLeyendas"), std::optional<int>(2));
        if (seEscribe) {
            const QByteArray ahora = leer(ruta());
            QVERIFY2(ahora.contains("FrmLeyendas=2\n"), ahora.constData());
            QCOMPARE(ahora.contains("FrmCelda=3\n"), seLee);
            QVERIFY(!QFileInfo(ruta()).isSymLink());
        } else {
            QVERIFY2(error.contains(QStringLiteral("«ortavel.conf»")), qPrintable(error));
            // Nothing written through the link, nothing made at its end, nothing left over.
            QCOMPARE(leer(destino), entrada == "enlace" ? viejo : QByteArray("<none>"));
            QCOMPARE(QDir(carpeta()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"ortavel.conf"});
        }
        if (entrada == "archivo") {
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(ruta()).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 07777), 0640);
        }
    }

    // A file of many megabytes costs no more than a small one: its first part is all that is
    // read (sparse, so that the test itself writes nothing of it).
    void unArchivoEnormeSeLeeSoloAlPrincipio()
    {
        escribir(ruta(), "[TamanoTexto]\nFrmCelda=3\n");
        QFile f(ruta());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(qint64(3) << 30));
        f.close();
        QCOMPARE(Ajustes::Entero("TamanoTexto", "FrmCelda"), std::optional<int>(3));
        QVERIFY(Ajustes::Fijar("TamanoTexto", "FrmLeyendas", -2));
        QCOMPARE(leer(ruta()), QByteArray("[TamanoTexto]\nFrmCelda=3\nFrmLeyendas=-2\n"));
    }

    // Another copy kept a value meanwhile: this copy's save keeps it.
    void dosCopiasGuardanCadaUnaLoSuyo()
    {
        QVERIFY(Ajustes::Fijar("TamanoTexto", "FrmCelda", 4));
        escribir(ruta(), leer(ruta()) + "FrmDocs=1\n");
        QVERIFY(Ajustes::Fijar("TamanoTexto", "FrmLeyendas", 5));
        QCOMPARE(leer(ruta()), QByteArray("[TamanoTexto]\nFrmCelda=4\nFrmDocs=1\nFrmLeyendas=5\n"));
        // A value back at its default leaves the file; nothing changed writes nothing.
        QVERIFY(Ajustes::Fijar("TamanoTexto", "FrmCelda", std::nullopt));
        QCOMPARE(leer(ruta()), QByteArray("[TamanoTexto]\nFrmDocs=1\nFrmLeyendas=5\n"));
        const QDateTime antes = QFileInfo(ruta()).lastModified();
        QFile::setPermissions(ruta(), QFile::ReadOwner);
        QVERIFY(Ajustes::Fijar("TamanoTexto", "FrmLeyendas", 5));
        QCOMPARE(QFileInfo(ruta()).lastModified(), antes);
    }

    // No HOME: Qt would name a folder at the root. Nothing is made anywhere, the value is kept
    // for the run, and the user is told once.
    void sinCasaNadaSeCreaYSeDiceUnaVez()
    {
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(Ajustes::Ruta(), QString());
        const bool habia = QFileInfo::exists("/.config");
        QWidget ventana;
        auto *caja = new QPlainTextEdit(&ventana);
        TamanoTexto t(&ventana, {caja}, QStringLiteral("FrmCelda"));
        t.Agrandar();
        QTRY_COMPARE(avisos().size(), 1);
        QVERIFY2(avisos().first()->informativeText().contains(QStringLiteral("HOME")),
                 qPrintable(avisos().first()->informativeText()));
        QCOMPARE(avisos().first()->text(), QStringLiteral("El tamaño de la letra no se puede guardar."));
        t.Agrandar();
        t.Reducir();
        QCOMPARE(avisos().size(), 1);
        QCOMPARE(TamanoTexto::Guardados(QStringLiteral("FrmCelda")), 1);
        QCOMPARE(QFileInfo::exists("/.config"), habia);
    }

    // A disk that takes no more: the old file stays whole, told once, in Spanish.
    void unArchivoQueNoPuedeCrecerSeDiceUnaVez()
    {
        escribir(ruta(), "[TamanoTexto]\nFrmCelda=3\n");
        QWidget ventana;
        auto *caja = new QPlainTextEdit(&ventana);
        TamanoTexto t(&ventana, {caja}, QStringLiteral("FrmLeyendas"));
        {
            LimiteArchivos limite{0};
            t.Agrandar();
            t.Agrandar();
        }
        QTRY_COMPARE(avisos().size(), 1);
        QVERIFY2(avisos().first()->informativeText().contains(QStringLiteral("el archivo no puede crecer más")),
                 qPrintable(avisos().first()->informativeText()));
        QCOMPARE(leer(ruta()), QByteArray("[TamanoTexto]\nFrmCelda=3\n"));
        QCOMPARE(QDir(carpeta()).entryList(QDir::Files | QDir::Hidden), QStringList{"ortavel.conf"});
        // Once the disk takes it again, the next change keeps what the run holds.
        t.Agrandar();
        QCOMPARE(leer(ruta()), QByteArray("[TamanoTexto]\nFrmCelda=3\nFrmLeyendas=3\n"));
    }
};

QTEST_MAIN(TstAjustes)
#include "tst_ajustes.moc"
