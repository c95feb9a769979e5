#include "shell/Lectura.h"

#include <QRegularExpression>
#include <QStringList>

namespace Lectura {
namespace {

struct Linea {
    int inicio, fin;  // fin: the CR (or LF, or the end) that closes the line
};

QList<Linea> lineas(const QString &t)
{
    QList<Linea> r;
    int inicio = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('\r') || t.at(i) == QLatin1Char('\n')) {
            r.append({inicio, i});
            if (t.at(i) == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n'))
                ++i;
            inicio = i + 1;
        }
    }
    if (inicio < t.size())
        r.append({inicio, int(t.size())});
    return r;
}

bool blanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0); }

// The first and one past the last character that is not blank in [a, b); equal when none is.
std::pair<int, int> recortar(const QString &t, int a, int b)
{
    while (a < b && blanco(t.at(a)))
        ++a;
    while (b > a && blanco(t.at(b - 1)))
        --b;
    return {a, b};
}

bool esFin(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char('!') || c == QChar(0x2026);
}
bool esCierre(QChar c)
{
    static const QString cierres = QStringLiteral("»”\"')’]");
    return cierres.contains(c);
}
bool esApertura(QChar c)
{
    static const QString aperturas = QStringLiteral("¿¡«“\"'(-—–");
    return aperturas.contains(c);
}

// Words whose stop never ends a sentence: titles before a name and the like.
bool esAbreviatura(const QString &palabra)
{
    static const QStringList lista = {
        QStringLiteral("D"),   QStringLiteral("Dña"), QStringLiteral("Sr"),  QStringLiteral("Sra"),
        QStringLiteral("Srta"), QStringLiteral("Ud"), QStringLiteral("Vd"),  QStringLiteral("Uds"),
        QStringLiteral("Vds"), QStringLiteral("Dr"),  QStringLiteral("Fr"),  QStringLiteral("Sto"),
        QStringLiteral("Sta"), QStringLiteral("Excmo"), QStringLiteral("Ilmo"), QStringLiteral("pág"),
        QStringLiteral("núm"), QStringLiteral("cap")};
    if (palabra.size() == 1 && palabra.at(0).isUpper())
        return true;  // an initial
    return lista.contains(palabra);
}

// What the voice says for the characters of a piece: the marks of the page go (the dashes of a
// dialogue become the pause they stand for, the quotation marks and tabs go), the abbreviations
// are said in full.
QString hablado(QString s)
{
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QChar(0xA0), QLatin1Char(' '));
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('-') || c == QChar(0x2014) || c == QChar(0x2013)) {
            const bool entreLetras = i > 0 && i + 1 < s.size() && s.at(i - 1).isLetter() && s.at(i + 1).isLetter();
            if (!entreLetras) {
                s[i] = QLatin1Char(',');
                s.insert(i + 1, QLatin1Char(' '));
            }
        }
    }
    static const QRegularExpression comillas(QStringLiteral("[«»“”\"]"));
    s.remove(comillas);

    struct Forma {
        QRegularExpression abreviatura;
        QString dicha;
    };
    static const Forma formas[] = {
        {QRegularExpression(QStringLiteral("(?<!\\p{L})D\\.(?=\\s)")), QStringLiteral("don")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})Dña\\.")), QStringLiteral("doña")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})Sr\\.")), QStringLiteral("señor")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})Sra\\.")), QStringLiteral("señora")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})Srta\\.")), QStringLiteral("señorita")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})(Ud|Vd)\\.")), QStringLiteral("usted")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})(Uds|Vds)\\.")), QStringLiteral("ustedes")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})Dr\\.")), QStringLiteral("doctor")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})etc\\.")), QStringLiteral("etcétera")},
    };
    for (const Forma &f : formas)
        s.replace(f.abreviatura, f.dicha);

    static const QRegularExpression espacios(QStringLiteral("\\s+"));
    static const QRegularExpression antesDeSigno(QStringLiteral(" ([,.;:?!…])"));
    static const QRegularExpression comas(QStringLiteral(",+"));
    static const QRegularExpression comaYSigno(QStringLiteral(",([.;:?!…])"));
    static const QRegularExpression signoYComa(QStringLiteral("([.;:?!…¿¡]),"));
    static const QRegularExpression bordes(QStringLiteral("^[\\s,]+|\\s+$"));
    s.replace(espacios, QStringLiteral(" "));
    s.replace(antesDeSigno, QStringLiteral("\\1"));
    s.replace(comas, QStringLiteral(","));
    s.replace(comaYSigno, QStringLiteral("\\1"));
    s.replace(signoYComa, QStringLiteral("\\1"));
    s.replace(espacios, QStringLiteral(" "));
    s.remove(bordes);
    return s;
}

Pieza separador(int a, int b) { return {a, b - a, QString(), Pausa::Separador}; }

// A line that is no verse or sentence: a separator, or a section numeral said as a number.
bool lineaEspecial(const QString &t, int a, int b, Pausa despues, QList<Pieza> &piezas)
{
    const QString linea = t.mid(a, b - a);
    if (EsSeparador(linea)) {
        piezas.append(separador(a, b));
        return true;
    }
    if (const int n = ValorRomano(linea)) {
        piezas.append({a, b - a, QString::number(n) + QLatin1Char('.'), despues});
        return true;
    }
    return false;
}
}

bool EsSeparador(const QString &linea)
{
    static const QString signos = QStringLiteral("*.·-—–_~=+•…");
    bool alguno = false;
    for (QChar c : linea) {
        if (blanco(c))
            continue;
        if (!signos.contains(c))
            return false;
        alguno = true;
    }
    return alguno;
}

int ValorRomano(const QString &linea)
{
    static const QRegularExpression numeral(QStringLiteral("^\\s*([IVXLC]+)\\.?\\s*$"));
    const QRegularExpressionMatch m = numeral.match(linea);
    if (!m.hasMatch())
        return 0;
    const QString r = m.captured(1);
    auto valor = [](QChar c) {
        switch (c.unicode()) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        default: return 100;
        }
    };
    int n = 0;
    for (int i = 0; i < r.size(); ++i) {
        const int v = valor(r.at(i));
        n += (i + 1 < r.size() && valor(r.at(i + 1)) > v) ? -v : v;
    }
    // Only a numeral written the usual way: "IIII" or "VX" is some other word.
    static const char *const unidades[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static const char *const decenas[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    if (n <= 0 || n >= 400)
        return 0;
    const QString bien = QString(n / 100, QLatin1Char('C')) + QLatin1String(decenas[(n / 10) % 10]) +
                         QLatin1String(unidades[n % 10]);
    return bien == r ? n : 0;
}

QList<Pieza> Versos(const QString &t)
{
    QList<Pieza> piezas;
    // The end of the verse below, carried at the right of this line: [inicio, fin).
    int contInicio = -1, contFin = -1;
    auto cerrarEstrofa = [&piezas] {
        if (!piezas.isEmpty() && piezas.last().pausa == Pausa::Verso)
            piezas.last().pausa = Pausa::Estrofa;
    };
    auto soltarContinuacion = [&] {
        // Words after "[" with no verse below them: said where they stand.
        if (contInicio >= 0)
            piezas.append({contInicio, contFin - contInicio, hablado(t.mid(contInicio, contFin - contInicio)),
                           Pausa::Verso});
        contInicio = contFin = -1;
    };
    for (const Linea &l : lineas(t)) {
        auto [a, b] = recortar(t, l.inicio, l.fin);
        if (a == b) {
            soltarContinuacion();
            cerrarEstrofa();
            continue;
        }
        if (contInicio < 0 && lineaEspecial(t, a, b, Pausa::Estrofa, piezas))
            continue;
        // This line's own verse, and the end of the next verse if it carries one.
        int propioFin = b, nuevoInicio = -1, nuevoFin = -1;
        const int corchete = int(t.lastIndexOf(QLatin1Char('['), b - 1));
        if (corchete >= a) {
            auto [ca, cb] = recortar(t, corchete + 1, b);
            if (ca < cb) {
                nuevoInicio = ca;
                nuevoFin = cb;
                propioFin = recortar(t, a, corchete).second;
            }
        }
        if (propioFin > a) {
            const QString propio = t.mid(a, propioFin - a);
            if (contInicio >= 0) {
                const QString fin = t.mid(contInicio, contFin - contInicio);
                piezas.append({contInicio, propioFin - contInicio, hablado(propio + QLatin1Char(' ') + fin),
                               Pausa::Verso});
            } else {
                piezas.append({a, propioFin - a, hablado(propio), Pausa::Verso});
            }
            contInicio = contFin = -1;
        }
        if (nuevoInicio >= 0) {
            soltarContinuacion();
            contInicio = nuevoInicio;
            contFin = nuevoFin;
        }
    }
    soltarContinuacion();
    cerrarEstrofa();
    return piezas;
}

QList<Pieza> Frases(const QString &t)
{
    QList<Pieza> piezas;
    auto frase = [&](int a, int b, Pausa p) {
        const QString voz = hablado(t.mid(a, b - a));
        // A "sentence" of marks alone ("-", "¡!") has nothing to say and is a pause.
        piezas.append(voz.isEmpty() ? separador(a, b) : Pieza{a, b - a, voz, p});
    };
    for (const Linea &l : lineas(t)) {
        const auto [a, b] = recortar(t, l.inicio, l.fin);
        if (a == b || lineaEspecial(t, a, b, Pausa::Parrafo, piezas))
            continue;
        int s = a;
        for (int i = a; i < b; ++i) {
            if (!esFin(t.at(i)))
                continue;
            int j = i + 1;
            while (j < b && (esFin(t.at(j)) || esCierre(t.at(j))))
                ++j;
            if (j >= b)
                break;
            if (!blanco(t.at(j))) {
                i = j - 1;
                continue;
            }
            if (t.at(i) == QLatin1Char('.') && j == i + 1) {
                int w = i;
                while (w > s && t.at(w - 1).isLetter())
                    --w;
                if (w < i && esAbreviatura(t.mid(w, i - w)))
                    continue;
            }
            int k = j;
            while (k < b && blanco(t.at(k)))
                ++k;
            int m = k;
            while (m < b && esApertura(t.at(m)))
                ++m;
            // The next sentence begins with a capital (or a figure); a small letter, even after a
            // dialogue dash, is the same sentence going on.
            if (m < b && !(t.at(m).isUpper() || t.at(m).isDigit())) {
                i = j - 1;
                continue;
            }
            frase(s, j, Pausa::Frase);
            s = k;
            i = k - 1;
        }
        if (s < b)
            frase(s, b, Pausa::Parrafo);
        else if (!piezas.isEmpty())
            piezas.last().pausa = Pausa::Parrafo;
    }
    return piezas;
}

int PiezaEn(const QList<Pieza> &piezas, int offset)
{
    for (int i = 0; i < piezas.size(); ++i)
        if (piezas.at(i).inicio + piezas.at(i).largo > offset)
            return i;
    return -1;
}
}
