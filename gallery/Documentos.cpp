#include "gallery/Documentos.h"
#include "corpus/Datos.h"

#include <QRegularExpression>

namespace Documentos {
namespace {
const QString CRLF = QStringLiteral("\r\n");

// A heading line is centred by its leading blanks: more of them than a paragraph's three.
bool esEncabezado(const QString &linea)
{
    return linea.startsWith(QLatin1String("    ")) && !linea.trimmed().isEmpty();
}

// The count of heading blocks that open the page, and whether each stands alone on its line.
int encabezadosIniciales(const QStringList &bloques)
{
    int n = 0;
    while (n < bloques.size() && !bloques[n].contains(CRLF) && esEncabezado(bloques[n]))
        ++n;
    return n;
}
}

QString RutaPagina(int i) { return QStringLiteral("gallery/documentos/%1.txt").arg(i); }
QString NombrePagina(int i)
{
    static const char *const nombres[NumPaginas] = {"Prólogo", "Biografía", "Cronología", "Dibujante", "Realidades"};
    return i >= 0 && i < NumPaginas ? QString::fromUtf8(nombres[i]) : QString();
}
QString Pagina(int i) { return Datos::Texto(RutaPagina(i)); }
QString Creditos() { return Datos::Texto(RutaCreditos); }

QString ParaLaCaja(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    return texto;
}

QStringList RevisarPagina(int i, const QString &texto)
{
    QStringList faltas;
    const QString archivo = RutaPagina(i);
    auto falta = [&](const QString &f) { faltas << archivo + QStringLiteral(": ") + f; };
    if (texto.isNull()) {
        falta(QStringLiteral("missing"));
        return faltas;
    }
    if (texto.size() != Longitudes[i])
        falta(QStringLiteral("length %1, expected %2 (%3)").arg(texto.size()).arg(Longitudes[i]).arg(texto.size() - Longitudes[i]));
    for (int k = 0; k < texto.size(); ++k) {
        const QChar c = texto.at(k);
        const bool tabuladorPermitido = i == 3 && c == QLatin1Char('\t');
        if (c == QLatin1Char('\r') ? (k + 1 >= texto.size() || texto.at(k + 1) != QLatin1Char('\n'))
            : c == QLatin1Char('\n') ? (k == 0 || texto.at(k - 1) != QLatin1Char('\r'))
            : !tabuladorPermitido && (c.unicode() > 0xFF || (c.unicode() < 0x20) || (c.unicode() >= 0x7F && c.unicode() < 0xA0))) {
            falta(QStringLiteral("character U+%1 at %2 is not allowed").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(k));
            break;
        }
    }
    if (!texto.endsWith(CRLF) || texto.endsWith(CRLF + CRLF))
        falta(QStringLiteral("must end with exactly one line break"));
    if (texto.startsWith(CRLF))
        falta(QStringLiteral("starts with a line break"));

    const QString cuerpo = texto.endsWith(CRLF) ? texto.chopped(2) : texto;
    const int dobles = int(cuerpo.count(CRLF + CRLF + CRLF));
    const int esperadasDobles = i == 2 ? 1 : 0;
    if (dobles != esperadasDobles || cuerpo.contains(CRLF + CRLF + CRLF + CRLF))
        falta(QStringLiteral("%1 separations by two empty lines, expected %2").arg(dobles).arg(esperadasDobles));
    QStringList bloques = cuerpo.split(QRegularExpression(QStringLiteral("\r\n(\r\n)+")));

    const int encabezados[NumPaginas] = {2, 1, 2, 0, 1};
    const int n = encabezadosIniciales(bloques);
    if (n != encabezados[i])
        falta(QStringLiteral("%1 centred heading lines at the top, expected %2").arg(n).arg(encabezados[i]));

    for (int b = n; b < bloques.size(); ++b) {
        const QStringList lineas = bloques[b].split(CRLF);
        const QString donde = QStringLiteral("block %1 (\"%2\"): ").arg(b + 1).arg(bloques[b].left(30));
        if (i == 3 && !bloques[b].startsWith(QLatin1Char('\t')))
            falta(donde + QStringLiteral("a paragraph of this page begins with a tab"));
        if (i == 1) {
            // Broken by hand at about 65 characters, each broken line ending with a blank.
            for (int l = 0; l < lineas.size(); ++l) {
                if (lineas[l].size() > 75)
                    falta(donde + QStringLiteral("line %1 has %2 characters (break it near 65)").arg(l + 1).arg(lineas[l].size()));
                if (l + 1 < lineas.size() && !lineas[l].endsWith(QLatin1Char(' ')))
                    falta(donde + QStringLiteral("line %1 must end with a blank before its break").arg(l + 1));
            }
        } else if (lineas.size() > 1) {
            falta(donde + QStringLiteral("a paragraph of this page is one line"));
        }
    }
    if (i == 2) {
        static const QRegularExpression anio(QStringLiteral("^\\s*1[89]\\d\\d\\b"));
        int entradas = 0;
        for (const QString &b : bloques)
            if (anio.match(b).hasMatch())
                ++entradas;
        if (entradas != 11)
            falta(QStringLiteral("%1 entries begin with a year, expected 11").arg(entradas));
    }
    return faltas;
}

QStringList RevisarCreditos(const QString &texto)
{
    QStringList faltas;
    auto falta = [&](const QString &f) { faltas << RutaCreditos + QStringLiteral(": ") + f; };
    if (texto.isNull()) {
        falta(QStringLiteral("missing"));
        return faltas;
    }
    if (texto.size() != LongitudCreditos)
        falta(QStringLiteral("length %1, expected %2 (%3)").arg(texto.size()).arg(LongitudCreditos).arg(texto.size() - LongitudCreditos));
    if (!texto.endsWith(CRLF))
        falta(QStringLiteral("the last line must end with a line break"));
    if (texto.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n|\t"))))
        falta(QStringLiteral("line breaks must be CR LF, and no tabs"));
    for (const QChar c : texto)
        if (c.unicode() > 0xFF) {
            falta(QStringLiteral("character U+%1 is not Latin-1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            break;
        }
    QStringList lineas = texto.split(CRLF);
    if (lineas.last().isEmpty())
        lineas.removeLast();
    if (lineas.size() != 92)
        falta(QStringLiteral("%1 lines, expected 92").arg(lineas.size()));
    int vacias = 0, largas = 0;
    for (const QString &l : lineas) {
        if (l.isEmpty())
            ++vacias;
        else if (l.size() > 58) {
            // Only the right-aligned line of thanks may be longer.
            if (!l.startsWith(QLatin1String("          ")))
                falta(QStringLiteral("a line of %1 characters: \"%2\"").arg(l.size()).arg(l.left(30)));
            ++largas;
        }
    }
    if (vacias != 25)
        falta(QStringLiteral("%1 empty lines, expected 25").arg(vacias));
    if (largas > 1)
        falta(QStringLiteral("%1 lines longer than 58 characters, expected at most the one line of thanks").arg(largas));
    return faltas;
}
}
