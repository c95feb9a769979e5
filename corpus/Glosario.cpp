#include "corpus/Glosario.h"
#include "corpus/Datos.h"

#include <QCollator>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace Glosario {
namespace {
struct Palabra {
    int inicio, fin;
};

std::vector<Palabra> Palabras(const QString &t)
{
    std::vector<Palabra> v;
    int i = 0;
    const int n = int(t.size());
    while (i < n) {
        while (i < n && !t[i].isLetterOrNumber())
            ++i;
        const int inicio = i;
        while (i < n && t[i].isLetterOrNumber())
            ++i;
        if (i > inicio)
            v.push_back({inicio, i});
    }
    return v;
}

bool SoloBlancos(const QString &t, int desde, int hasta)
{
    if (hasta <= desde)
        return false;
    for (int i = desde; i < hasta; ++i)
        if (!t[i].isSpace())
            return false;
    return true;
}

QString ConMayuscula(const QString &s)
{
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

// A form as the search takes it: its words, the first also with an upper-case letter.
struct Forma {
    int entrada;
    QStringList palabras;
};

struct Indice {
    QHash<QString, std::vector<int>> porPrimera;  // a first word, as written or capitalised
    std::vector<Forma> formas;
};

Indice Indexar(const std::vector<Entrada> &entradas)
{
    Indice ix;
    for (int e = 0; e < int(entradas.size()); ++e)
        for (const QString &f : entradas[std::size_t(e)].formas) {
            const QStringList ps = f.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (ps.isEmpty())
                continue;
            const int k = int(ix.formas.size());
            ix.formas.push_back({e, ps});
            ix.porPrimera[ps.first()].push_back(k);
            if (ConMayuscula(ps.first()) != ps.first())
                ix.porPrimera[ConMayuscula(ps.first())].push_back(k);
        }
    return ix;
}

// The longest form that begins at word `i`, as a place; none when no form does.
std::optional<Hallazgo> FormaEn(const QString &t, const std::vector<Palabra> &ps, std::size_t i, const Indice &ix)
{
    const auto it = ix.porPrimera.constFind(t.mid(ps[i].inicio, ps[i].fin - ps[i].inicio));
    if (it == ix.porPrimera.constEnd())
        return std::nullopt;
    std::optional<Hallazgo> mejor;
    for (int k : *it) {
        const Forma &f = ix.formas[std::size_t(k)];
        const std::size_t n = std::size_t(f.palabras.size());
        if (i + n > ps.size())
            continue;
        bool vale = true;
        for (std::size_t j = 1; j < n && vale; ++j) {
            const Palabra &p = ps[i + j];
            vale = SoloBlancos(t, ps[i + j - 1].fin, p.inicio) &&
                   QStringView(t).mid(p.inicio, p.fin - p.inicio) == f.palabras[qsizetype(j)];
        }
        const int largo = ps[i + n - 1].fin - ps[i].inicio;
        if (vale && (!mejor || largo > mejor->largo))
            mejor = Hallazgo{f.entrada, ps[i].inicio, largo};
    }
    return mejor;
}

std::vector<Hallazgo> BuscarCon(const QString &t, const Indice &ix)
{
    std::vector<Hallazgo> v;
    const std::vector<Palabra> ps = Palabras(t);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        if (!v.empty() && ps[i].inicio < v.back().inicio + v.back().largo)
            continue;
        if (const auto h = FormaEn(t, ps, i, ix))
            v.push_back(*h);
    }
    return v;
}

std::vector<Entrada> Embebido()
{
    std::vector<Entrada> v = Leer(Datos::Texto(Ruta));
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    std::stable_sort(v.begin(), v.end(), [&](const Entrada &a, const Entrada &b) { return orden.compare(a.lema, b.lema) < 0; });
    return v;
}
}

std::vector<Entrada> Leer(const QString &texto, QStringList *faltas)
{
    std::vector<Entrada> v;
    QHash<QString, int> lemas, formas;
    const auto falta = [&](int linea, const QString &que) {
        if (faltas)
            *faltas << QStringLiteral("%1, line %2: %3").arg(Ruta).arg(linea).arg(que);
    };
    const QStringList lineas = QString(texto).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (int n = 0; n < lineas.size(); ++n) {
        const QString l = lineas[n].trimmed();
        const int linea = n + 1;
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const QStringList partes = l.split(QLatin1Char('|'));
        if (partes.size() != 3) {
            falta(linea, QStringLiteral("not «headword | forms | definition»"));
            continue;
        }
        Entrada e;
        e.lema = partes[0].simplified();
        e.definicion = partes[2].simplified();
        e.linea = linea;
        if (e.lema.isEmpty() || e.definicion.isEmpty()) {
            falta(linea, QStringLiteral("a headword and a definition are needed"));
            continue;
        }
        if (lemas.contains(e.lema)) {
            falta(linea, QStringLiteral("«%1» is defined already on line %2").arg(e.lema).arg(lemas[e.lema]));
            continue;
        }
        lemas.insert(e.lema, linea);
        for (const QString &f : partes[1].split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!f.simplified().isEmpty())
                e.formas << f.simplified();
        if (e.formas.isEmpty())
            e.formas << e.lema;
        for (const QString &f : std::as_const(e.formas)) {
            if (formas.contains(f))
                falta(linea, QStringLiteral("the form «%1» of «%2» is a form of the entry on line %3 too")
                                 .arg(f, e.lema).arg(formas[f]));
            formas.insert(f, linea);
        }
        v.push_back(e);
    }
    return v;
}

const std::vector<Entrada> &Entradas()
{
    static const std::vector<Entrada> v = Embebido();
    return v;
}

std::vector<Hallazgo> Buscar(const QString &texto, const std::vector<Entrada> &entradas)
{
    if (&entradas == &Entradas()) {
        static const Indice ix = Indexar(entradas);
        return BuscarCon(texto, ix);
    }
    return BuscarCon(texto, Indexar(entradas));
}

std::optional<Hallazgo> En(const QString &texto, int posicion, const std::vector<Entrada> &entradas)
{
    for (const Hallazgo &h : Buscar(texto, entradas))
        if (posicion >= h.inicio && posicion <= h.inicio + h.largo)
            return h;
    return std::nullopt;
}

QStringList Revisar(const std::vector<Entrada> &entradas, const std::vector<QString> &textos)
{
    QStringList faltas;
    for (std::size_t e = 0; e < entradas.size(); ++e) {
        const Entrada &en = entradas[e];
        for (const QString &f : en.formas) {
            const std::vector<Entrada> sola{Entrada{en.lema, {f}, en.definicion, en.linea}};
            const Indice ix = Indexar(sola);
            const bool esta = std::any_of(textos.begin(), textos.end(),
                                          [&](const QString &t) { return !BuscarCon(t, ix).empty(); });
            if (!esta)
                faltas << QStringLiteral("%1, line %2: the form «%3» of «%4» stands in no text (mend the form, or drop it)")
                              .arg(Ruta).arg(en.linea).arg(f, en.lema);
        }
    }
    return faltas;
}

QStringList SinEntrada(const QStringList &marcadas, const QString &nombres, const std::vector<Entrada> &entradas)
{
    QSet<QString> conocidas;
    for (const Palabra &p : Palabras(nombres))
        conocidas.insert(nombres.mid(p.inicio, p.fin - p.inicio));
    for (const Entrada &e : entradas)
        for (const QString &f : e.formas)
            for (const QString &w : f.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                conocidas.insert(w);
                conocidas.insert(ConMayuscula(w));
            }
    static const QRegularExpression romano(QStringLiteral("^[IVXLC]+$"));
    QStringList v;
    QSet<QString> vistas;
    for (const QString &m : marcadas) {
        const QString w = m.trimmed();
        if (w.isEmpty() || conocidas.contains(w) || romano.match(w).hasMatch() || vistas.contains(w))
            continue;
        vistas.insert(w);
        v << w;
    }
    return v;
}

QStringList Desconocidas(const std::vector<QString> &textos, QString *error)
{
    QProcess p;
    p.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), QStringLiteral("es_ES"), QStringLiteral("-l"),
                                         QStringLiteral("-i"), QStringLiteral("UTF-8")});
    if (!p.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("hunspell could not be started (Debian: hunspell hunspell-es)");
        return {};
    }
    for (const QString &t : textos) {
        p.write(t.toUtf8());
        p.write("\n");
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("hunspell failed: %1").arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        p.kill();
        return {};
    }
    QStringList v;
    QSet<QString> vistas;
    for (const QString &w : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!vistas.contains(w)) {
            vistas.insert(w);
            v << w;
        }
    return v;
}
}
