#include "edicion/Libro.h"
#include "corpus/Datos.h"
#include "corpus/Glosario.h"
#include "corpus/Textos.h"
#include "gallery/Album.h"
#include "gallery/Documentos.h"
#include "poems/Rimas.h"

#include <QFile>
#include <QRegularExpression>

namespace Edicion {
namespace {
// A prose line longer than this is a paragraph even without its indent; a shorter unindented
// line among others is a verse.
constexpr int LargoDeVerso = 70;
// A song's verse set one to a block is shorter than this.
constexpr int LargoDeVersoSuelto = 45;

int blancosIniciales(const QString &linea)
{
    int n = 0;
    while (n < linea.size() && (linea[n] == QLatin1Char(' ') || linea[n] == QLatin1Char('\t')))
        ++n;
    return n;
}

QString sinBlancosFinales(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    s.truncate(n);
    return s;
}

bool vacia(const QString &linea) { return linea.trimmed().isEmpty(); }

bool esOmision(const QString &linea) { return linea.trimmed() == QLatin1String("..."); }

// "* * * * * *", ". . . . . . . . . . .": marks with blanks, no letter.
bool esSeparador(const QString &linea)
{
    static const QRegularExpression re(QStringLiteral("^([*.·\\-–—] ?){3,}$"));
    const QString t = linea.trimmed();
    return t != QLatin1String("...") && re.match(t).hasMatch();
}

bool esNumeral(const QString &linea)
{
    static const QRegularExpression re(QStringLiteral("^[IVXLC]+\\.?$"));
    return blancosIniciales(linea) == 0 && re.match(linea.trimmed()).hasMatch();
}

bool esSubtitulo(const QString &linea)
{
    const QString t = linea.trimmed();
    return blancosIniciales(linea) == 0 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
}

// Headings and dedications stand centred by more blanks than a paragraph's three; a tab opens a
// paragraph.
bool esCentrada(const QString &linea)
{
    return linea.startsWith(QLatin1String("    ")) && !vacia(linea) && linea.size() - blancosIniciales(linea) <= LargoDeVerso;
}

// A letter's title line: capitals only.
bool esTituloEnMayusculas(const QString &linea)
{
    const QString t = linea.trimmed();
    bool letras = false;
    for (const QChar c : t)
        letras = letras || c.isLetter();
    return letras && t.size() <= LargoDeVerso && t == t.toUpper();
}

Bloque hacer(Tipo tipo, const QString &linea)
{
    Bloque b;
    b.tipo = tipo;
    b.lineas << sinBlancosFinales(linea.mid(blancosIniciales(linea)));
    b.sangrias << (blancosIniciales(linea) > 0);
    return b;
}

QList<QStringList> grupos(const QString &texto)
{
    QList<QStringList> g;
    QStringList actual;
    for (const QString &linea : texto.split(QLatin1Char('\n'))) {
        QString l = linea;
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (vacia(l)) {
            if (!actual.isEmpty())
                g << actual;
            actual.clear();
        } else {
            actual << l;
        }
    }
    if (!actual.isEmpty())
        g << actual;
    return g;
}

Bloque estrofa(const QStringList &lineas)
{
    Bloque b;
    b.tipo = Tipo::Estrofa;
    for (const QString &l : lineas) {
        b.lineas << sinBlancosFinales(l.mid(blancosIniciales(l)));
        b.sangrias << (blancosIniciales(l) > 0);
    }
    return b;
}

void prosa(const QStringList &lineas, QList<Bloque> &salida)
{
    if (lineas.size() == 1) {
        const QString &l = lineas[0];
        if (esSeparador(l))
            salida << hacer(Tipo::Separador, l);
        else if (esOmision(l))
            salida << hacer(Tipo::Omision, l);
        else if (esNumeral(l))
            salida << hacer(Tipo::Numeral, l);
        else if (esSubtitulo(l))
            salida << hacer(Tipo::Subtitulo, l);
        else if (esCentrada(l) || esTituloEnMayusculas(l))
            salida << hacer(Tipo::Centrado, l);
        else if (blancosIniciales(l) == 0 && l.size() <= LargoDeVerso)
            salida << hacer(Tipo::Linea, l);
        else
            salida << hacer(Tipo::Parrafo, l);
        return;
    }
    // Several lines with no empty line between them: a stanza, centred lines, or paragraphs
    // broken by hand or joined by omission lines.
    bool todasCentradas = true;
    bool verso = false;
    bool aMano = true;  // every line but the last ends with a blank: a paragraph broken by hand
    bool larga = false;  // a stanza has no line a paragraph's length
    for (int i = 0; i + 1 < lineas.size(); ++i)
        aMano = aMano && lineas[i].endsWith(QLatin1Char(' '));
    for (const QString &l : lineas)
        larga = larga || l.trimmed().size() > LargoDeVerso;
    for (int i = 0; i < lineas.size(); ++i) {
        const QString &l = lineas[i];
        todasCentradas = todasCentradas && esCentrada(l);
        const bool continua = i > 0 && lineas[i - 1].endsWith(QLatin1Char(' '));
        if (!esOmision(l) && !continua && blancosIniciales(l) == 0 && l.size() <= LargoDeVerso)
            verso = true;
    }
    if (todasCentradas) {
        Bloque b = hacer(Tipo::Centrado, lineas[0]);
        for (int i = 1; i < lineas.size(); ++i)
            b.lineas << lineas[i].trimmed(), b.sangrias << true;
        salida << b;
        return;
    }
    if (verso && !aMano && !larga) {
        salida << estrofa(lineas);
        return;
    }
    Bloque *parrafo = nullptr;
    for (int i = 0; i < lineas.size(); ++i) {
        const QString &l = lineas[i];
        if (esOmision(l)) {
            salida << hacer(Tipo::Omision, l);
            parrafo = nullptr;
        } else if (parrafo && lineas[i - 1].endsWith(QLatin1Char(' '))) {
            // A line broken by hand at the box's width: the paragraph flows on.
            parrafo->lineas.last() += QLatin1Char(' ') + sinBlancosFinales(l.trimmed());
        } else if (parrafo && blancosIniciales(l) == 0) {
            parrafo->lineas << sinBlancosFinales(l);
            parrafo->sangrias << false;
        } else {
            salida << hacer(Tipo::Parrafo, l);
            parrafo = &salida.last();
        }
    }
}

// The words a title picture letters, as its source writes them.
QString textoDeImagen(const QString &nombre)
{
    QFile f(QStringLiteral(":/assets/%1.svg").arg(nombre));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression re(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(f.readAll()));
    QString t = m.hasMatch() ? m.captured(1).trimmed() : QString();
    t.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
    return t;
}

QString dos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

Seccion rimas()
{
    Seccion s{Parte::Rimas, QStringLiteral("rimas"), TituloSeccion(Parte::Rimas), {}};
    Obra o{QStringLiteral("rimas"), QString(), {}};
    for (int k = Rimas::Primera; k <= Rimas::Ultima; ++k) {
        const QString texto = Rimas::Texto(k);
        if (texto.isEmpty())
            continue;
        Unidad u;
        u.id = QStringLiteral("rima-") + dos(k);
        u.titulo = Rimas::Titulo(k);
        u.nombre = k == 0 ? u.titulo : QStringLiteral("Rima %1").arg(k);
        u.bloques = BloquesVerso(texto);
        o.unidades << u;
    }
    s.obras << o;
    return s;
}

// A prose work: its units, each the text of one embedded file.
template <typename Ruta, typename Nombre>
Obra obraEnProsa(const QString &id, const QString &titulo, int unidades, Ruta ruta, Nombre nombreUnidad)
{
    Obra o{id, titulo, {}};
    for (int n = 1; n <= unidades; ++n) {
        const QString texto = Datos::Texto(ruta(n));
        if (texto.isEmpty())
            continue;
        Unidad u;
        u.id = o.id + QLatin1Char('-') + QString::number(n);
        u.titulo = u.nombre = nombreUnidad(n);
        u.bloques = BloquesProsa(texto);
        o.unidades << u;
    }
    return o;
}

Seccion leyendas()
{
    Seccion s{Parte::Leyendas, QStringLiteral("leyendas"), TituloSeccion(Parte::Leyendas), {}};
    const QStringList titulos = Textos::TitulosLeyendas();
    for (int l = 1; l <= Textos::NumLeyendas; ++l) {
        const Obra o = obraEnProsa(QStringLiteral("leyenda-") + dos(l), titulos.value(l - 1), Textos::CapitulosLeyenda(l),
                                   [l](int c) { return Textos::RutaCapitulo(l, c); },
                                   [](int c) { return QStringLiteral("Capítulo %1").arg(Romano(c)); });
        if (!o.unidades.isEmpty())
            s.obras << o;
    }
    return s;
}

Seccion cartas()
{
    Seccion s{Parte::Cartas, QStringLiteral("cartas"), TituloSeccion(Parte::Cartas), {}};
    for (int k = 1; k <= Textos::NumCartas; ++k) {
        const Obra o = obraEnProsa(QStringLiteral("carta-") + dos(k), QStringLiteral("Carta %1").arg(Romano(k)), Textos::PaginasCarta(k),
                                   [k](int p) { return Textos::RutaPagina(k, p); },
                                   [](int p) { return QStringLiteral("Página %1").arg(p); });
        if (!o.unidades.isEmpty())
            s.obras << o;
    }
    return s;
}

Seccion album()
{
    Seccion s{Parte::Album, QStringLiteral("album"), TituloSeccion(Parte::Album), {}};
    Unidad u;
    u.id = QStringLiteral("album-fotografias");
    u.titulo = u.nombre = s.titulo;
    for (int i = 0; i < Album::NumFotos; ++i) {
        Bloque b;
        b.tipo = Tipo::Foto;
        b.imagen = Album::Foto(i);
        b.lineas << textoDeImagen(Album::Titulo(i));
        b.sangrias << false;
        u.bloques << b;
    }
    s.obras << Obra{QStringLiteral("album"), QString(), {u}};
    return s;
}

Seccion documentacion()
{
    Seccion s{Parte::Documentacion, QStringLiteral("documentacion"), TituloSeccion(Parte::Documentacion), {}};
    Obra o{QStringLiteral("documentacion"), QString(), {}};
    for (int i = 0; i < Documentos::NumPaginas; ++i) {
        const QString texto = Documentos::Pagina(i);
        if (texto.isEmpty())
            continue;
        Unidad u;
        u.id = QStringLiteral("documento-%1").arg(i);
        u.titulo = textoDeImagen(QStringLiteral("docs/titulo_%1").arg(i));
        if (u.titulo.isEmpty())
            u.titulo = Documentos::NombrePagina(i);
        u.nombre = u.titulo;
        u.bloques = BloquesProsa(texto);
        o.unidades << u;
    }
    s.obras << o;
    return s;
}
}

bool AbreConSuTitulo(const Unidad &u)
{
    return !u.bloques.isEmpty() && u.bloques[0].tipo == Tipo::Centrado &&
           u.bloques[0].lineas.value(0).compare(u.titulo, Qt::CaseInsensitive) == 0;
}

QString Romano(int n)
{
    if (n < 1 || n > 3999)
        return QString();
    static const int valores[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    static const char *const letras[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
    QString r;
    for (int i = 0; n > 0; ++i)
        while (n >= valores[i]) {
            r += QLatin1String(letras[i]);
            n -= valores[i];
        }
    return r;
}

QList<Bloque> BloquesVerso(const QString &texto)
{
    QList<Bloque> bloques;
    for (const QStringList &g : grupos(texto)) {
        if (g.size() == 1 && esSeparador(g[0]))
            bloques << hacer(Tipo::Separador, g[0]);
        else
            bloques << estrofa(g);
    }
    return bloques;
}

QList<Bloque> BloquesProsa(const QString &texto)
{
    QList<Bloque> bloques;
    for (const QStringList &g : grupos(texto))
        prosa(g, bloques);
    // A song's verses stand one to a block, like short paragraphs: two or more of them in a row
    // (no dialogue) are one stanza.
    auto verso = [](const Bloque &b) {
        return b.tipo == Tipo::Parrafo && b.lineas.size() == 1 && b.lineas[0].size() <= LargoDeVersoSuelto &&
               !b.lineas[0].startsWith(QLatin1Char('-')) && !b.lineas[0].startsWith(QStringLiteral("«"));
    };
    QList<Bloque> salida;
    for (int i = 0; i < bloques.size();) {
        int j = i;
        while (j < bloques.size() && verso(bloques[j]))
            ++j;
        if (j - i >= 2) {
            Bloque e;
            e.tipo = Tipo::Estrofa;
            for (int k = i; k < j; ++k)
                e.lineas << bloques[k].lineas[0], e.sangrias << false;
            salida << e;
            i = j;
        } else {
            salida << bloques[i++];
        }
    }
    return salida;
}

QString TituloSeccion(Parte parte)
{
    switch (parte) {
    case Parte::Rimas: return QStringLiteral("Rimas");
    case Parte::Leyendas: return QStringLiteral("Leyendas");
    case Parte::Cartas: return Textos::TituloCartas();
    case Parte::Album: return QStringLiteral("Álbum de fotografías");
    case Parte::Documentacion: return QStringLiteral("Documentación sobre Ortavel");
    }
    return QString();
}

Seccion HacerSeccion(Parte parte)
{
    switch (parte) {
    case Parte::Rimas: return rimas();
    case Parte::Leyendas: return leyendas();
    case Parte::Cartas: return cartas();
    case Parte::Album: return album();
    case Parte::Documentacion: return documentacion();
    }
    return {};
}

QList<Termino> GlosarioDe(const QList<Seccion> &secciones)
{
    const std::vector<Glosario::Entrada> &entradas = Glosario::Entradas();
    std::vector<bool> esta(entradas.size(), false);
    for (const Seccion &s : secciones)
        for (const Obra &o : s.obras)
            for (const Unidad &u : o.unidades)
                for (const Bloque &b : u.bloques)
                    for (const Glosario::Hallazgo &h : Glosario::Buscar(b.lineas.join(QLatin1Char('\n')), entradas))
                        esta[std::size_t(h.entrada)] = true;
    QList<Termino> t;
    for (std::size_t i = 0; i < entradas.size(); ++i)
        if (esta[i])
            t << Termino{entradas[i].lema, entradas[i].definicion};
    return t;
}

Libro Obras()
{
    Libro l{TituloObras, Autor, {}};
    for (int p = 0; p < NumPartes; ++p)
        l.secciones << HacerSeccion(Parte(p));
    l.glosario = GlosarioDe(l.secciones);
    return l;
}

Libro SoloSeccion(Parte parte)
{
    Libro l{QStringLiteral("%1: %2").arg(TituloObras, TituloSeccion(parte)), Autor, {HacerSeccion(parte)}};
    l.glosario = GlosarioDe(l.secciones);
    return l;
}

Libro SoloObra(Parte parte, int obra)
{
    Libro l = SoloSeccion(parte);
    Seccion &s = l.secciones[0];
    if (obra < 0 || obra >= s.obras.size())
        return Libro{l.titulo, Autor, {}};
    const Obra o = s.obras[obra];
    s.obras = {o};
    if (!o.titulo.isEmpty())
        l.titulo = o.titulo;
    l.glosario = GlosarioDe(l.secciones);
    return l;
}

Libro SoloUnidad(Parte parte, int obra, int unidad)
{
    Libro l = SoloObra(parte, obra);
    if (l.secciones.isEmpty())
        return l;
    Obra &o = l.secciones[0].obras[0];
    if (unidad < 0 || unidad >= o.unidades.size())
        return Libro{l.titulo, Autor, {}};
    const Unidad u = o.unidades[unidad];
    o.unidades = {u};
    l.glosario.clear();
    QString nombre = u.nombre;
    if (!nombre.isEmpty())
        nombre[0] = nombre[0].toLower();
    l.titulo = o.titulo.isEmpty() ? u.nombre : QStringLiteral("%1, %2").arg(o.titulo, nombre);
    if (parte == Parte::Rimas && unidad == 0)
        l.titulo = QStringLiteral("Rimas: a Oralda");
    return l;
}
}
