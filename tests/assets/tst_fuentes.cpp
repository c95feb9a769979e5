// The build step that draws the pictures stops, saying which font is missing and which Debian
// package brings it, rather than letter the pictures in a stand-in font.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstFuentes : public QObject {
    Q_OBJECT
private slots:
    void sinLaFuenteDeLasImagenesLaConstruccionSeDetiene_data()
    {
        QTest::addColumn<QString>("carpetas");
        // fontconfig sees no font at all; or only a stand-in, which it would pick without a word.
        QTest::newRow("ninguna fuente") << QString();
        QTest::newRow("solo DejaVu") << QStringLiteral("/usr/share/fonts/truetype/dejavu");
    }

    void sinLaFuenteDeLasImagenesLaConstruccionSeDetiene()
    {
        QFETCH(QString, carpetas);
        if (!carpetas.isEmpty() && !QDir(carpetas).exists())
            QSKIP("the stand-in font's folder is missing (fonts-dejavu-core)");
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString conf = tmp.filePath(QStringLiteral("fonts.conf"));
        {
            QFile f(conf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                         "<fontconfig>\n<cachedir>%1</cachedir>\n")
                              .arg(tmp.filePath(QStringLiteral("cache")));
            if (!carpetas.isEmpty())
                xml += QStringLiteral("<dir>%1</dir>\n").arg(carpetas);
            xml += QStringLiteral("</fontconfig>\n");
            QVERIFY(f.write(xml.toUtf8()) > 0);
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        p.setProcessEnvironment(env);
        const QString salida = tmp.filePath(QStringLiteral("dibujadas.bin"));
        p.start(QStringLiteral(ORTAVEL_ARTE_DIBUJAR), {salida});
        QVERIFY(p.waitForFinished(120000));
        const QString dicho = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() != 0, qPrintable(dicho));
        QVERIFY2(dicho.contains(QLatin1String("\"EB Garamond 12\" is missing")), qPrintable(dicho));
        QVERIFY2(dicho.contains(QLatin1String("apt-get install fonts-ebgaramond")), qPrintable(dicho));
        // Every face it letters in is named, and no block is left for the build to embed.
        QVERIFY2(dicho.contains(QLatin1String("\"EB Garamond 12 italic\" is missing")), qPrintable(dicho));
        QVERIFY(!QFile::exists(salida));
    }
};

QTEST_GUILESS_MAIN(TstFuentes)
#include "tst_fuentes.moc"
