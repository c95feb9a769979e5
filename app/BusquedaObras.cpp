#include "app/BusquedaObras.h"
#include "gallery/Documentos.h"
#include "poems/BusquedaRimas.h"
#include "poems/Rimas.h"
#include "reader/ConfiguracionLector.h"
#include "shell/ModVar.h"
#include "shell/Posiciones.h"


namespace BusquedaObras {
namespace {
// How much of the text around a hit a row shows, in characters before the cut at a word.
constexpr int AntesMax = 42;
constexpr int DespuesMax = 60;
// A hit longer than this shows its beginning and its end.
constexpr int HalladoMax = 80;
const QString Puntos = QStringLiteral("…");

QString sinAcentos(const QString &t)
{
    QString r = t;
    for (QChar &c : r)
        c = SinAcento(c);
    return r;
}

std::vector<bool> caracteresDe(const std::vector<QString> &textos)
{
    std::vector<bool> hay(0x10000, false);
    for (const QString &t : textos)
        for (QChar c : t)
            hay[c.unicode()] = true;
    return hay;
}

bool deLaPalabra(QChar c) { return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing; }

// On one line: every run of blanks as one blank; in a poem a line break as " / " and a break
// between stanzas as " // ".
QString enUnaLinea(const QString &t, bool verso)
{
    QString r;
    r.reserve(t.size() + 8);
    bool blanco = false;
    int saltos = 0;
    auto separar = [&] {
        if (blanco)
            r += !verso || saltos == 0 ? QStringLiteral(" ") : saltos == 1 ? QStringLiteral(" / ") : QStringLiteral(" // ");
        blanco = false;
        saltos = 0;
    };
    for (QChar c : t) {
        if (c == QLatin1Char('\n'))
            blanco = true, ++saltos;
        else if (c == QLatin1Char('\r'))
            blanco = true;
        else if (c.isSpace())
            blanco = true;
        else {
            separar();
            r += c;
        }
    }
    separar();
    return r;
}

bool separador(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('/'); }
}

QString NombreSeccion(Seccion s)
{
    switch (s) {
    case Seccion::Rimas: return QStringLiteral("Rimas");
    case Seccion::Leyendas: return QStringLiteral("Leyendas");
    case Seccion::Cartas: return QStringLiteral("Cartas");
    case Seccion::Documentacion: return QStringLiteral("Documentación");
    }
    return QString();
}

QChar SinAcento(QChar c)
{
    if (c.unicode() < 0xC0 || c == QChar(u'Ñ') || c == QChar(u'ñ'))
        return c;
    if (c.decompositionTag() != QChar::Canonical)
        return c;
    const QString d = c.decomposition();
    return d.isEmpty() ? c : d.at(0);
}

QString Preparar(const QString &tecleado, bool quitarAcentos)
{
    // The poems' rules (composed, upper case letter by letter), and any blank at either end
    // dropped, not only the space: a search text is never a blank.
    QString t = BusquedaRimas::Preparar(tecleado).trimmed();
    if (quitarAcentos) {
        t = sinAcentos(t);
        // A mark that composed with nothing is an accent too.
        t.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    }
    return t;
}

Obras::Obras(std::vector<Texto> textos) : textos_(std::move(textos))
{
    mayusculas_.reserve(textos_.size());
    sinAcentos_.reserve(textos_.size());
    for (const Texto &t : textos_) {
        mayusculas_.push_back(MayusculasMismaLongitud(t.texto));
        sinAcentos_.push_back(sinAcentos(mayusculas_.back()));
        caracteres_ += int(t.texto.size());
    }
    hayMayuscula_ = caracteresDe(mayusculas_);
    haySinAcento_ = caracteresDe(sinAcentos_);
}

Resultado Obras::Buscar(const QString &tecleado, const Opciones &opciones) const
{
    Resultado r;
    const QString buscado = Preparar(tecleado, opciones.sinAcentos);
    if (buscado.isEmpty()) {
        r.aviso = QStringLiteral("Escriba la palabra o las palabras que quiere buscar.");
        return r;
    }
    // A character that stands nowhere in the works cannot be found: say which one.
    const std::vector<bool> &hay = opciones.sinAcentos ? haySinAcento_ : hayMayuscula_;
    for (int i = 0; i < buscado.size(); ++i) {
        const QChar c = buscado.at(i);
        if (!hay[c.unicode()]) {
            const bool par = c.isHighSurrogate() && i + 1 < buscado.size() && buscado.at(i + 1).isLowSurrogate();
            QString cual = par ? buscado.mid(i, 2) : QString(c);
            if (!par && (c.isSpace() || !c.isPrint() || c.category() == QChar::Mark_NonSpacing))
                cual = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            r.aviso = QStringLiteral("El carácter «%1» no aparece en ninguna de las obras.").arg(cual);
            return r;
        }
    }

    // QStringView::indexOf looks for the first letter with vector instructions: several times
    // faster for a short word than a skip table.
    const auto buscar = [&buscado](const QString &t, qsizetype desde) { return QStringView(t).indexOf(buscado, desde); };
    const int largo = int(buscado.size());
    const bool bordeInicial = deLaPalabra(buscado.front());
    const bool bordeFinal = deLaPalabra(buscado.back());
    const std::vector<QString> &copias = opciones.sinAcentos ? sinAcentos_ : mayusculas_;
    for (int i = 0; i < int(copias.size()); ++i) {
        const QString &t = copias[std::size_t(i)];
        if (t.size() < largo)
            continue;
        qsizetype p = buscar(t, 0);
        while (p >= 0) {
            if (opciones.palabrasEnteras) {
                const bool empiezaBien = !bordeInicial || p == 0 || !deLaPalabra(t.at(p - 1));
                const bool acabaBien = !bordeFinal || p + largo >= t.size() || !deLaPalabra(t.at(p + largo));
                if (!empiezaBien || !acabaBien) {
                    p = buscar(t, p + 1);
                    continue;
                }
            }
            r.aciertos.push_back({i, int(p), largo});
            ++r.cuentas[std::size_t(textos_[std::size_t(i)].seccion)];
            // The next hit begins after this one, as in the reader's own search.
            p = buscar(t, p + largo);
        }
    }
    if (r.aciertos.empty()) {
        const QString dicho = tecleado.trimmed();
        r.aviso = QStringLiteral("«%1» no aparece en las obras.")
                      .arg(dicho.size() > 40 ? dicho.left(40) + Puntos : dicho);
    }
    return r;
}

Contexto Obras::ContextoDe(const Acierto &a) const
{
    const Texto &t = textos_[std::size_t(a.texto)];
    const QString &s = t.texto;
    const bool verso = t.seccion == Seccion::Rimas;
    const int n = int(s.size());
    const int inicio = std::clamp(a.inicio, 0, n);
    const int fin = std::clamp(a.inicio + a.largo, inicio, n);

    // Before: back to the start of a word, at most AntesMax characters off.
    int desde = std::max(0, inicio - AntesMax);
    if (desde > 0) {
        int w = desde;
        while (w < inicio && !s.at(w - 1).isSpace())
            ++w;
        desde = w;
    }
    // After: up to the end of a word.
    int hasta = std::min(n, fin + DespuesMax);
    if (hasta < n) {
        int w = hasta;
        while (w > fin && !s.at(w).isSpace())
            --w;
        hasta = w;
    }

    Contexto c;
    c.antes = enUnaLinea(s.mid(desde, inicio - desde), verso);
    c.hallado = enUnaLinea(s.mid(inicio, fin - inicio), verso);
    c.despues = enUnaLinea(s.mid(fin, hasta - fin), verso);
    if (c.hallado.size() > HalladoMax)
        c.hallado = c.hallado.left(HalladoMax / 2) + Puntos + c.hallado.right(HalladoMax / 2 - 10);
    // The row begins and ends with a word; "…" where the text goes on.
    while (!c.antes.isEmpty() && separador(c.antes.front()))
        c.antes.remove(0, 1);
    while (!c.despues.isEmpty() && separador(c.despues.back()))
        c.despues.chop(1);
    if (!QStringView(s).left(desde).trimmed().isEmpty())
        c.antes.prepend(Puntos + QLatin1Char(' '));
    if (!QStringView(s).mid(hasta).trimmed().isEmpty())
        c.despues.append(QLatin1Char(' ') + Puntos);
    return c;
}

QString Obras::LineaDe(const Acierto &a) const
{
    const Contexto c = ContextoDe(a);
    return TextoDe(a.texto).lugar + QStringLiteral(": ") + c.antes + c.hallado + c.despues;
}

std::vector<Texto> TextosDeLaObra(const ModVar &mv)
{
    std::vector<Texto> textos;
    for (int k = Rimas::Primera; k <= Rimas::Ultima; ++k) {
        textos.push_back({Seccion::Rimas, k, 0, Rimas::Nombre(k), Rimas::Texto(k)});
    }
    auto romano = [&mv](int u) { return mv.Romanos(u).texto().trimmed(); };
    const ConfiguracionLector::Config leyendas = ConfiguracionLector::Leyendas();
    for (int l = 0; l < leyendas.obras.size(); ++l)
        for (int u = 1; u <= leyendas.unidades.at(std::size_t(l)); ++u)
            textos.push_back({Seccion::Leyendas, l, u,
                              QStringLiteral("%1, capítulo %2").arg(leyendas.obras.at(l), romano(u)),
                              leyendas.texto(mv, l, u)});
    const ConfiguracionLector::Config cartas = ConfiguracionLector::Celda();
    for (int c = 0; c < cartas.obras.size(); ++c)
        for (int u = 1; u <= cartas.unidades.at(std::size_t(c)); ++u)
            textos.push_back({Seccion::Cartas, c, u, QStringLiteral("%1, página %2").arg(cartas.obras.at(c)).arg(u),
                              cartas.texto(mv, c, u)});
    for (int i = 0; i < Documentos::NumPaginas; ++i)
        textos.push_back({Seccion::Documentacion, i, 0,
                          QStringLiteral("Documentación: %1").arg(Documentos::NombrePagina(i)),
                          Documentos::Pagina(i)});
    return textos;
}
}
