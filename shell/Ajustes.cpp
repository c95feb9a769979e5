#include "shell/Ajustes.h"
#include "shell/ArchivoDatos.h"
#include "shell/Carpetas.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace Ajustes {
namespace {
const QString NombreArchivo = QStringLiteral("ortavel.conf");

struct Entrada {
    QString grupo, clave, valor;
};

// The values set in this run, which stand whatever the file says: std::nullopt for a key taken
// away.
QMap<QString, std::optional<int>> &propios()
{
    static QMap<QString, std::optional<int>> m;
    return m;
}

QString llave(const QString &grupo, const QString &clave) { return grupo + QLatin1Char('/') + clave; }

QList<Entrada> leer(const QString &ruta, QString *motivo = nullptr)
{
    QList<Entrada> entradas;
    const std::optional<QByteArray> datos = ArchivoDatos::Leer(ruta, LargoMaximo, motivo);
    if (!datos)
        return entradas;
    QByteArray texto = *datos;
    if (texto.size() > LargoMaximo) {
        // Damaged: its first part, up to the last whole line.
        texto.truncate(LargoMaximo);
        texto.truncate(texto.lastIndexOf('\n') + 1);
    }
    QString grupo = QStringLiteral("General");
    for (const QString &bruta : QString::fromUtf8(texto).split(QLatin1Char('\n'))) {
        const QString linea = bruta.trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')) || linea.startsWith(QLatin1Char('#')))
            continue;
        if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
            grupo = linea.mid(1, linea.size() - 2).trimmed();
            continue;
        }
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        const QString clave = linea.left(igual).trimmed();
        const QString valor = linea.mid(igual + 1).trimmed();
        bool repetida = false;
        for (Entrada &e : entradas)
            if (e.grupo == grupo && e.clave == clave) {
                e.valor = valor;
                repetida = true;
            }
        if (!repetida)
            entradas.append({grupo, clave, valor});
    }
    return entradas;
}

QByteArray escribir(const QList<Entrada> &entradas)
{
    QStringList grupos;
    for (const Entrada &e : entradas)
        if (!grupos.contains(e.grupo))
            grupos << e.grupo;
    QString texto;
    for (const QString &g : grupos) {
        if (!texto.isEmpty())
            texto += QLatin1Char('\n');
        texto += QLatin1Char('[') + g + QStringLiteral("]\n");
        for (const Entrada &e : entradas)
            if (e.grupo == g)
                texto += e.clave + QLatin1Char('=') + e.valor + QLatin1Char('\n');
    }
    return texto.toUtf8();
}

bool limpiado = false;
}

QString Ruta()
{
    const QString carpeta = Carpetas::DelUsuario(Carpetas::Usuario::Ajustes);
    return carpeta.isEmpty() ? QString() : carpeta + QLatin1Char('/') + NombreArchivo;
}

std::optional<int> Entero(const QString &grupo, const QString &clave)
{
    const auto propio = propios().constFind(llave(grupo, clave));
    if (propio != propios().constEnd())
        return *propio;
    const QString ruta = Ruta();
    if (!limpiado && !ruta.isEmpty()) {
        limpiado = true;
        ArchivoDatos::QuitarTemporales(QFileInfo(ruta).absolutePath(), {NombreArchivo});
    }
    for (const Entrada &e : leer(ruta)) {
        if (e.grupo != grupo || e.clave != clave)
            continue;
        bool ok = false;
        const int n = e.valor.toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    return std::nullopt;
}

bool Fijar(const QString &grupo, const QString &clave, std::optional<int> valor, QString *error)
{
    propios().insert(llave(grupo, clave), valor);
    const QString ruta = Ruta();
    QList<Entrada> entradas = leer(ruta);
    const QByteArray antes = escribir(entradas);
    // Every value of this run goes in, a failed one of before too.
    for (auto p = propios().constBegin(); p != propios().constEnd(); ++p) {
        const qsizetype barra = p.key().indexOf(QLatin1Char('/'));
        const QString g = p.key().left(barra), c = p.key().mid(barra + 1);
        const auto esta = std::find_if(entradas.begin(), entradas.end(),
                                       [&](const Entrada &e) { return e.grupo == g && e.clave == c; });
        if (!*p)
            entradas.removeIf([&](const Entrada &e) { return e.grupo == g && e.clave == c; });
        else if (esta != entradas.end())
            esta->valor = QString::number(**p);
        else
            entradas.append({g, c, QString::number(**p)});
    }
    const QByteArray despues = escribir(entradas);
    if (despues == antes && QFileInfo::exists(ruta))
        return true;
    if (!ruta.isEmpty()) {
        const QString carpeta = QFileInfo(ruta).absolutePath();
        if (!QFileInfo(carpeta).isDir())
            QDir().mkpath(carpeta);
    }
    return ArchivoDatos::Escribir(ruta, despues, error);
}

void Olvidar()
{
    propios().clear();
}
}
