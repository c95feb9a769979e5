#include "poems/MaquetaRimas.h"
#include "poems/CajaRima.h"
#include "poems/Rimas.h"

#include <QTextBlock>
#include <QTextLayout>

namespace MaquetaRimas {
namespace {

bool esRelleno(const QString &linea) { return linea.isEmpty() || linea == QLatin1String(" "); }

QStringList lineas(const CajaRima &caja)
{
    return caja.Texto().split(QStringLiteral("\r\n"));  // the last is the empty line after the end
}
}

int AltoParaLineas(int n)
{
    const int pixeles = n * QFontMetrics(CajaRima::Fuente()).lineSpacing() + 2 * 2;
    return ((pixeles * 15 + 14) / 15) * 15;
}

QList<Pagina> Paginas(CajaRima &caja)
{
    QList<Pagina> paginas;
    const int k = caja.Rima();
    const int n = Rimas::Paginas(k);
    const int v = caja.LineasVisibles();
    const int largo = int(caja.Texto().size());
    for (int p = 1; p <= n; ++p) {
        caja.ColocarCursor(0);
        if (p == n && n > 1)
            caja.ColocarCursor(largo);
        else if (p >= 2)
            caja.ColocarCursor(Rimas::Desplazamiento(k, p));
        const int primera = caja.PrimeraLineaVisible();
        paginas.append({primera, qMin(primera + v, caja.TotalLineas()) - 1});
    }
    caja.ColocarCursor(0);
    return paginas;
}

QStringList Revisar(CajaRima &caja)
{
    QStringList faltas;
    const int k = caja.Rima();
    auto falta = [&](const QString &f) { faltas << QStringLiteral("%1: %2").arg(Rimas::Ruta(k), f); };
    if (caja.Texto().isEmpty()) {
        falta(QStringLiteral("missing"));
        return faltas;
    }
    const QStringList ls = lineas(caja);
    if (!caja.Texto().endsWith(QStringLiteral("\r\n")))
        falta(QStringLiteral("the last line must end with a line break"));

    // Every line of the text is one line of the box: no verse wraps.
    for (QTextBlock b = caja.document()->begin(); b.isValid(); b = b.next())
        if (b.layout()->lineCount() > 1)
            falta(QStringLiteral("line %1 wraps in a box %2 pixels wide: \"%3\"")
                      .arg(b.blockNumber() + 1)
                      .arg(caja.width())
                      .arg(b.text().left(40)));

    const int v = caja.LineasVisibles();
    const int total = caja.TotalLineas();
    const int conTexto = total - 1;  // the empty line after the final line break
    if (!Rimas::EsLarga(k)) {
        if (conTexto > v)
            falta(QStringLiteral("%1 lines do not fit a box of %2 lines").arg(conTexto).arg(v));
        // The text's own lines: a verse that wraps makes more lines in the box than the text has.
        for (int i = 0; i + 1 < ls.size(); ++i)
            if (ls[i] == QLatin1String(" ") || (i > 0 && ls[i].isEmpty() && ls[i - 1].isEmpty()))
                falta(QStringLiteral("line %1: padding belongs to long poems only").arg(i + 1));
        return faltas;
    }

    if (total <= v)
        falta(QStringLiteral("a long poem, yet its %1 lines fit its box of %2").arg(total).arg(v));
    const int n = Rimas::Paginas(k);
    if (total > n * v)
        falta(QStringLiteral("%1 lines are more than %2 pages of %3 show").arg(total).arg(n).arg(v));
    const QList<Pagina> paginas = Paginas(caja);
    for (int p = 2; p <= n; ++p) {
        const Pagina &pg = paginas[p - 1];
        const Pagina &antes = paginas[p - 2];
        if (p < n) {
            const int o = Rimas::Desplazamiento(k, p);
            const int debida = p * v - 1;
            if (caja.LineaDe(o) != debida) {
                // Where the page's bottom line lies in the text, to show the writer the way.
                int inicio = 0;
                for (int i = 0; i < debida && i < ls.size(); ++i)
                    inicio += int(ls[i].size()) + 2;
                const int fin = inicio + (debida < ls.size() ? int(ls[debida].size()) + 1 : 0);
                falta(QStringLiteral("page %1: offset %2 lies on line %3, must lie on line %4 (offsets %5..%6)")
                          .arg(p).arg(o).arg(caja.LineaDe(o) + 1).arg(debida + 1).arg(inicio).arg(fin));
                continue;
            }
        }
        if (pg.primeraLinea != antes.ultimaLinea + 1)
            falta(QStringLiteral("page %1 begins on line %2, not right after page %3 (line %4)")
                      .arg(p).arg(pg.primeraLinea + 1).arg(p - 1).arg(antes.ultimaLinea + 2));
        const int s = pg.primeraLinea;
        if (s > 0 && s < ls.size() && !esRelleno(ls[s - 1]) && !esRelleno(ls[s]))
            falta(QStringLiteral("page %1 breaks inside a stanza, at line %2").arg(p).arg(s + 1));
    }
    return faltas;
}
}
