#pragma once
// What may stand in a data file's place, for the tests of every file that follows the data-file
// rules: a regular file, nothing, a link to a file elsewhere, a dangling link, a folder, a FIFO.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>

namespace EntradasDatos {
// The rows, with whether the entry is read and whether a save may replace it.
inline void Filas()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<bool>("seLee");
    QTest::addColumn<bool>("seEscribe");
    QTest::newRow("regular file") << "archivo" << true << true;
    QTest::newRow("nothing yet") << "nada" << false << true;
    QTest::newRow("link to a file elsewhere") << "enlace" << false << false;
    QTest::newRow("dangling link") << "enlace roto" << false << false;
    QTest::newRow("folder") << "carpeta" << false << false;
    // Opened blocking, a FIFO would hang the program until someone writes to it.
    QTest::newRow("fifo") << "fifo" << false << false;
}

// Puts `entrada` at `ruta`; `destino`, outside, is where the links point, holding `datos` for
// a link to a file. Returns false if it could not be made.
inline bool Poner(const QString &entrada, const QString &ruta, const QString &destino, const QByteArray &datos)
{
    auto escribir = [&datos](const QString &r) {
        QFile f(r);
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    };
    if (entrada == QLatin1String("archivo"))
        return escribir(ruta);
    if (entrada == QLatin1String("nada"))
        return !QFileInfo::exists(ruta);
    if (entrada == QLatin1String("enlace"))
        return escribir(destino) && QFile::link(destino, ruta);
    if (entrada == QLatin1String("enlace roto"))
        return QFile::link(destino, ruta);
    if (entrada == QLatin1String("carpeta"))
        return QDir().mkdir(ruta);
    return ::mkfifo(QFile::encodeName(ruta).constData(), 0644) == 0;
}
}
