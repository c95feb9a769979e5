#pragma once
// Outside programs that read back what the editions wrote: epubcheck, poppler's pdftotext,
// pdfinfo and pdftohtml. A test that needs one that is missing is skipped, saying so.
#include <QFile>
#include <functional>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

struct Salida {
    bool corrio = false;
    int codigo = -1;
    QString texto, errores;
};

inline Salida Correr(const QString &programa, const QStringList &argumentos, const std::function<void(QProcess &)> &preparar = {})
{
    constexpr int msMaximo = 600000;
    Salida s;
    QProcess p;
    if (preparar)
        preparar(p);
    p.start(programa, argumentos);
    if (!p.waitForStarted(60000))
        return s;
    p.closeWriteChannel();
    if (!p.waitForFinished(msMaximo)) {
        p.kill();
        p.waitForFinished();
        return s;
    }
    s.corrio = p.exitStatus() == QProcess::NormalExit;
    s.codigo = p.exitCode();
    s.texto = QString::fromUtf8(p.readAllStandardOutput());
    s.errores = QString::fromUtf8(p.readAllStandardError());
    return s;
}

inline bool Hay(const QString &programa) { return !QStandardPaths::findExecutable(programa).isEmpty(); }

// epubcheck as Debian installs it: a jar, run by java.
inline QStringList OrdenEpubcheck()
{
    const QString jar = QStringLiteral("/usr/share/java/epubcheck.jar");
    if (Hay(QStringLiteral("java")) && QFile::exists(jar))
        return {QStringLiteral("java"), QStringLiteral("-jar"), jar};
    if (Hay(QStringLiteral("epubcheck")))
        return {QStringLiteral("epubcheck")};
    return {};
}

#define SALTAR_SIN(programa)                                                                       \
    do {                                                                                           \
        if (!Hay(QStringLiteral(programa)))                                                        \
            QSKIP(programa " is not installed (Debian package poppler-utils); tools/preparar.sh test installs it"); \
    } while (false)
