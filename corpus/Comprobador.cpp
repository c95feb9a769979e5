#include "corpus/Comprobador.h"
#include "corpus/Textos.h"

#include <QHash>
#include <QRegularExpression>

namespace Comprobador {
namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Separacion = QStringLiteral("\r\n\r\n");

bool esParrafo(const QString &linea)
{
    return linea.size() > 3 && linea.startsWith(QLatin1String("   ")) && linea.at(3) != QLatin1Char(' ');
}

bool sinSangria(const QString &linea)
{
    return !linea.isEmpty() && linea.at(0) != QLatin1Char(' ');
}

bool esNumeral(const QString &linea)
{
    static const QRegularExpression re(QStringLiteral("^[IVXL]+$"));
    return re.match(linea).hasMatch();
}

QString romano(int n)
{
    static const std::pair<int, const char *> valores[] = {
        {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString r;
    for (const auto &[v, s] : valores)
        while (n >= v) {
            r += QLatin1String(s);
            n -= v;
        }
    return r;
}

QString recorte(const QString &s)
{
    QString t = s.left(50);
    t.replace(CRLF, QStringLiteral("\\n"));
    return QLatin1Char('\"') + t + (s.size() > 50 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

// Collects the faults of one text, each prefixed with the file name.
class Informe {
public:
    Informe(QStringList &salida, const QString &archivo) : salida_(salida), archivo_(archivo) {}
    void operator()(const QString &falta) { salida_ << archivo_ + QStringLiteral(": ") + falta; }

private:
    QStringList &salida_;
    QString archivo_;
};

struct Bloque {
    QString texto;
    int linea;  // 1-based line where the block starts
};

QList<Bloque> bloques(const QString &texto)
{
    QList<Bloque> lista;
    int linea = 1;
    for (const QString &b : texto.split(Separacion)) {
        lista.append({b, linea});
        linea += int(b.count(CRLF)) + 2;
    }
    return lista;
}

void revisarLongitud(Informe &falta, const QString &texto, int esperada)
{
    const int n = int(texto.size());
    if (n != esperada)
        falta(QStringLiteral("length %1, expected %2 (%3 %4)")
                  .arg(n)
                  .arg(esperada)
                  .arg(qAbs(n - esperada))
                  .arg(n < esperada ? QStringLiteral("short") : QStringLiteral("too many")));
}

// ---- Legends --------------------------------------------------------------------------------

struct RasgosLeyenda {
    bool subtitulo = false;
    bool estrellas = false;
    bool secciones = false;
};

RasgosLeyenda rasgos(int l)
{
    static const QList<int> conSubtitulo = {1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 16};
    static const QList<int> conEstrellas = {5, 6, 11, 12, 13, 14, 15, 16};
    return {conSubtitulo.contains(l), conEstrellas.contains(l), l == 4 || l == 6};
}

bool conOmision(int l, int c)
{
    return (l == 13 && (c == 3 || c == 4)) || (l == 15 && c == 3) || (l == 16 && c == 4);
}

void revisarCapitulo(Informe &falta, int l, int c, QString texto)
{
    const RasgosLeyenda r = rasgos(l);
    const bool finConLineas = (l == 4 && c == 2);
    const bool balada = (l == 7 && c == 4);
    const bool canciones = (l == 4 && c == 3);

    if (texto.startsWith(CRLF))
        falta(QStringLiteral("starts with a line break"));
    if (finConLineas) {
        if (!texto.endsWith(Separacion) || texto.endsWith(CRLF + Separacion))
            falta(QStringLiteral("must end with exactly one empty line (CR LF CR LF)"));
        texto.chop(4);
    } else if (texto.endsWith(CRLF)) {
        falta(QStringLiteral("ends with a line break"));
    }

    const QList<Bloque> lista = bloques(texto);
    int estrellas = 0, punteadas = 0, coros = 0, saltosInternos = 0, omisiones = 0;
    int siguienteNumeral = 1;
    bool numeralVisto = false;
    bool tras_balada = false;
    for (int i = 0; i < lista.size(); ++i) {
        const Bloque &b = lista[i];
        const QString donde = QStringLiteral("line %1: ").arg(b.linea);
        if (b.texto.isEmpty() || b.texto.startsWith(CRLF)) {
            // Two empty lines in a row: allowed only once, after the ballad's last stanza.
            if (balada && !tras_balada && b.texto.startsWith(CRLF) && !b.texto.startsWith(Separacion)) {
                tras_balada = true;
                continue;
            }
            falta(donde + QStringLiteral("more than one empty line between blocks"));
            continue;
        }
        if (b.texto.endsWith(CRLF)) {
            falta(donde + QStringLiteral("a block ends with a line break"));
            continue;
        }
        const QStringList lineas = b.texto.split(CRLF);
        const QString &primera = lineas.first();

        if (i == 0 && c == 1 && r.subtitulo) {
            if (lineas.size() != 1 || !primera.startsWith(QLatin1Char('(')) || !primera.endsWith(QLatin1Char(')')))
                falta(donde + QStringLiteral("the first block must be the subtitle line in parentheses, not ") + recorte(b.texto));
            continue;
        }
        if (lineas.size() == 1 && primera == QLatin1String("* * * * * *")) {
            ++estrellas;
            continue;
        }
        if (lineas.size() == 1 && primera == QLatin1String(". . . . . . . . . . .")) {
            ++punteadas;
            continue;
        }
        if (r.secciones && lineas.size() == 1 && esNumeral(primera)) {
            if (primera == QLatin1String("I") && (!numeralVisto || canciones))
                siguienteNumeral = 1;
            if (primera != romano(siguienteNumeral) && !canciones)
                falta(donde + QStringLiteral("section numeral %1 where %2 was due").arg(primera, romano(siguienteNumeral)));
            if (!numeralVisto && primera != QLatin1String("I"))
                falta(donde + QStringLiteral("the first section must be \"I\""));
            numeralVisto = true;
            ++siguienteNumeral;
            continue;
        }
        if (r.secciones && !numeralVisto && esParrafo(primera) &&
            !(l == 6 && c == 1 && estrellas == 0)) {
            falta(donde + QStringLiteral("text before the first section numeral \"I\""));
        }
        if (l == 2 && c == 2 && lineas.size() == 1 && primera.startsWith(QLatin1String("Coro"))) {
            ++coros;
            continue;
        }
        if (canciones && lineas.size() == 1 && sinSangria(primera)) {
            continue;  // a song's heading line or the number of one of its parts
        }
        if (balada && (esNumeral(primera) || (lineas.size() > 1 && esParrafo(primera) && sinSangria(lineas[1])))) {
            continue;  // a stanza's numeral, or its verses
        }
        if (conOmision(l, c) && lineas.size() > 1) {
            // Paragraph, "...", paragraph, joined by single line breaks.
            bool bien = esParrafo(primera);
            for (int j = 1; j < lineas.size(); ++j) {
                const bool esperaOmision = (j % 2 == 1);
                if (esperaOmision ? lineas[j] != QLatin1String("...") : !esParrafo(lineas[j]))
                    bien = false;
            }
            if (bien && lineas.size() % 2 == 1) {
                omisiones += int(lineas.size()) / 2;
                continue;
            }
        }
        if (l == 2 && c == 1 && lineas.size() == 2 && esParrafo(primera) && !lineas[1].isEmpty()) {
            ++saltosInternos;
            continue;
        }
        if (lineas.size() > 1) {
            falta(donde + QStringLiteral("a paragraph holds a line break: ") + recorte(b.texto));
            continue;
        }
        if (!esParrafo(primera))
            falta(donde + QStringLiteral("not a paragraph opened by three spaces: ") + recorte(primera));
    }

    const bool debeEstrella = r.estrellas && c == 1;
    if (estrellas != (debeEstrella ? 1 : 0))
        falta(QStringLiteral("%1 star separator lines, expected %2").arg(estrellas).arg(debeEstrella ? 1 : 0));
    const bool debePunteada = (l == 2 && c == 2);
    if (punteadas != (debePunteada ? 1 : 0))
        falta(QStringLiteral("%1 dotted separator lines, expected %2").arg(punteadas).arg(debePunteada ? 1 : 0));
    if (l == 2 && c == 2 && coros != 2)
        falta(QStringLiteral("%1 \"Coro\" heading lines, expected 2").arg(coros));
    if (l == 2 && c == 1 && saltosInternos != 1)
        falta(QStringLiteral("%1 paragraphs with a single line break inside, expected 1").arg(saltosInternos));
    if (conOmision(l, c) && omisiones == 0)
        falta(QStringLiteral("no omission line \"...\""));
    if (r.secciones && !numeralVisto)
        falta(QStringLiteral("no section numerals"));
    if (balada && !tras_balada)
        falta(QStringLiteral("the ballad's last stanza must be followed by two empty lines"));
    if (l == 11 && c == 4 && texto.contains(CRLF))
        falta(QStringLiteral("must be one paragraph without any line break"));
}

// ---- Letters --------------------------------------------------------------------------------

bool conCierre(int k) { return k != 2 && k != 3; }

void revisarPagina(Informe &falta, int k, int p, const QString &texto)
{
    const bool ultima = (p == Textos::PaginasCarta(k));
    if (texto.startsWith(CRLF))
        falta(QStringLiteral("starts with a line break"));
    if (texto.endsWith(CRLF))
        falta(QStringLiteral("ends with a line break"));
    const bool finConBlanco = (k == 1 && (p == 1 || p == 3));
    if (finConBlanco != texto.endsWith(QLatin1String(". ")))
        falta(finConBlanco ? QStringLiteral("must end with a space after its final full stop")
                           : QStringLiteral("must end with the last character of its last block"));

    const QList<Bloque> lista = bloques(texto);
    int omisiones = 0;
    const int cierre = (ultima && conCierre(k)) ? 2 : 0;
    for (int i = 0; i < lista.size(); ++i) {
        const Bloque &b = lista[i];
        const QString donde = QStringLiteral("line %1: ").arg(b.linea);
        if (b.texto.isEmpty() || b.texto.startsWith(CRLF) || b.texto.endsWith(CRLF)) {
            falta(donde + QStringLiteral("more than one empty line between blocks"));
            continue;
        }
        if (b.texto.contains(CRLF)) {
            falta(donde + QStringLiteral("a block holds a line break: ") + recorte(b.texto));
            continue;
        }
        const QString &t = b.texto;
        if (k == 9 && p == 1 && i < 2) {
            const bool titulo = (i == 0);
            const bool bien = titulo ? (esParrafo(t) && t == t.toUpper())
                                     : (t.startsWith(QString(16, QLatin1Char(' '))) && t.size() > 16 && t.at(16) != QLatin1Char(' '));
            if (!bien)
                falta(donde + (titulo ? QStringLiteral("must be the title line in capitals, opened by three spaces")
                                      : QStringLiteral("must be the dedication line, indented by sixteen spaces")));
            continue;
        }
        if (i >= lista.size() - cierre) {
            static const QRegularExpression fecha(QStringLiteral(
                "^[1-9][0-9]? de (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre), [0-9]{4}$"));
            const bool esPeriodico = (i == lista.size() - 2);
            const bool bien = esPeriodico ? (t == Textos::Periodico) : fecha.match(t).hasMatch();
            if (!bien)
                falta(donde + (esPeriodico ? QStringLiteral("the closing block must name the periodical \"%1\", not ").arg(Textos::Periodico)
                                           : QStringLiteral("the closing date line must read like \"21 de octubre, 1857\", not ")) +
                      recorte(t));
            continue;
        }
        if (t == QLatin1String("...")) {
            ++omisiones;
            continue;
        }
        if (!esParrafo(t)) {
            falta(donde + QStringLiteral("not a paragraph opened by exactly three spaces: ") + recorte(t));
            continue;
        }
        const bool primerParrafo = (p == 1 && i == (k == 9 ? 2 : 0));
        if (primerParrafo) {
            const QString saludo = k == 9 ? QStringLiteral("   Apreciable amiga: ") : QStringLiteral("   Queridos amigos: ");
            if (!t.startsWith(saludo))
                falta(donde + QStringLiteral("the first paragraph must open with %1").arg(recorte(saludo)));
        }
    }
    const int debeOmision = (k == 2 && p == 2) ? 1 : 0;
    if (omisiones != debeOmision)
        falta(QStringLiteral("%1 omission lines \"...\", expected %2").arg(omisiones).arg(debeOmision));
}

template <int A, int B, typename Longitudes, typename Ruta, typename Revisar>
QStringList revisarObra(const Tabla2<QString, A, B> &tabla, const QList<int> &presentes,
                        Longitudes longitudes, Ruta ruta, Revisar revisar)
{
    QStringList faltas;
    for (int obra = 1; obra <= A; ++obra) {
        const std::vector<int> &largos = longitudes(obra);
        const int n = int(largos.size());
        const bool presente = presentes.contains(obra);
        for (int u = 1; u <= B; ++u) {
            Informe falta(faltas, ruta(obra, u));
            const QString &texto = tabla(obra, u);
            if (u > n || !presente) {
                if (!texto.isEmpty())
                    falta(QStringLiteral("cell must be empty, holds %1 characters").arg(texto.size()));
                continue;
            }
            if (texto.isEmpty()) {
                falta(QStringLiteral("missing"));
                continue;
            }
            revisarLongitud(falta, texto, largos[std::size_t(u - 1)]);
            for (const QString &f : RevisarCaracteres(texto))
                falta(f);
            revisar(falta, obra, u, texto);
        }
    }
    return faltas;
}

// Splits a text into sentences: at a full stop, a question or exclamation mark, an ellipsis or a
// line break; quotation marks, dashes and blanks around them do not count.
QStringList frases(const QString &texto)
{
    static const QRegularExpression corte(QStringLiteral("(?<=[.!?])[\\s»)]*\\s+|\r\n"));
    static const QRegularExpression comillas(QStringLiteral("[«»()¿¡]"));
    static const QRegularExpression bordes(QStringLiteral("^[\\s\\-.,;:!?]+|[\\s\\-.,;:!?]+$"));
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    QStringList lista;
    for (QString f : texto.split(corte, Qt::SkipEmptyParts)) {
        f.remove(comillas);
        f.remove(bordes);
        f.replace(blancos, QStringLiteral(" "));
        if (f.count(QLatin1Char(' ')) >= 8)  // more than eight words
            lista << f;
    }
    return lista;
}

template <int A, int B, typename Ruta>
QStringList frasesRepetidas(const Tabla2<QString, A, B> &tabla, Ruta ruta)
{
    QStringList faltas;
    QHash<QString, QString> vistas;
    for (int obra = 1; obra <= A; ++obra)
        for (int u = 1; u <= B; ++u)
            for (const QString &f : frases(tabla(obra, u))) {
                const QString aqui = ruta(obra, u);
                auto it = vistas.constFind(f);
                if (it == vistas.constEnd())
                    vistas.insert(f, aqui);
                else
                    faltas << aqui + QStringLiteral(": a sentence that stands in %1 too: ").arg(*it) + recorte(f);
            }
    return faltas;
}
}

QStringList RevisarFrasesRepetidas(const Tabla2<QString, 16, 10> &tabla)
{
    return frasesRepetidas(tabla, Textos::RutaCapitulo);
}

QStringList RevisarFrasesRepetidas(const Tabla2<QString, 9, 4> &tabla)
{
    return frasesRepetidas(tabla, Textos::RutaPagina);
}

QStringList RevisarCaracteres(const QString &texto)
{
    QStringList faltas;
    int linea = 1;
    for (int i = 0; i < texto.size(); ++i) {
        const char16_t ch = texto.at(i).unicode();
        QString mal;
        if (ch == u'\n') {
            if (i == 0 || texto.at(i - 1) != QLatin1Char('\r'))
                mal = QStringLiteral("a line feed without a carriage return before it");
            ++linea;
        } else if (ch == u'\r') {
            if (i + 1 >= texto.size() || texto.at(i + 1) != QLatin1Char('\n'))
                mal = QStringLiteral("a carriage return without a line feed after it");
        } else if (ch == u'\t') {
            mal = QStringLiteral("a tab");
        } else if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch > 0xFF) {
            mal = QStringLiteral("the character U+%1, outside Latin-1's printable set").arg(int(ch), 4, 16, QLatin1Char('0'));
        }
        if (!mal.isEmpty()) {
            faltas << QStringLiteral("line %1: %2").arg(linea).arg(mal);
            if (faltas.size() >= 5)
                break;
        }
    }
    return faltas;
}

QStringList RevisarLeyendas(const Tabla2<QString, 16, 10> &tabla, const QList<int> &presentes)
{
    return revisarObra(tabla, presentes, Textos::LongitudesLeyenda, Textos::RutaCapitulo,
                       [](Informe &f, int l, int c, const QString &t) { revisarCapitulo(f, l, c, t); });
}

QStringList RevisarCartas(const Tabla2<QString, 9, 4> &tabla, const QList<int> &presentes)
{
    return revisarObra(tabla, presentes, Textos::LongitudesCarta, Textos::RutaPagina,
                       [](Informe &f, int k, int p, const QString &t) { revisarPagina(f, k, p, t); });
}

QStringList RevisarTitulos(const QStringList &leyendas, const QString &cartas)
{
    QStringList faltas;
    Informe falta(faltas, Textos::RutaTitulos);
    if (leyendas.size() != Textos::NumLeyendas)
        falta(QStringLiteral("%1 titles, expected %2").arg(leyendas.size()).arg(Textos::NumLeyendas));
    for (int i = 0; i < leyendas.size(); ++i)
        if (leyendas[i].trimmed().isEmpty() || leyendas[i] != leyendas[i].trimmed())
            falta(QStringLiteral("line %1: a title must be a non-empty line without outer blanks").arg(i + 1));
    if (cartas.trimmed().isEmpty()) {
        Informe f2(faltas, Textos::RutaTituloCartas);
        f2(QStringLiteral("the collection needs a title"));
    }
    return faltas;
}

}
