#include "shell/Posiciones.h"

#include <algorithm>

MapaPosiciones::MapaPosiciones(const QString &texto) : longitud_(int(texto.size()))
{
    for (int i = 0; i + 1 < texto.size(); ++i)
        if (texto.at(i) == QLatin1Char('\r') && texto.at(i + 1) == QLatin1Char('\n'))
            saltos_.push_back(i);
}

int MapaPosiciones::aDocumento(int offset) const
{
    const int n = std::clamp(offset, 0, longitud_);
    // Every pair whose LF lies before n is one character shorter in the document; an offset on
    // the LF itself stands with its CR on the separator.
    const auto it = std::lower_bound(saltos_.begin(), saltos_.end(), n - 1);
    const int antes = int(it - saltos_.begin());
    const bool enLF = it != saltos_.end() && *it == n - 1;
    return n - antes - (enLF ? 1 : 0);
}

int MapaPosiciones::aTexto(int posicion) const
{
    // The separator of pair i stands at document position saltos_[i] - i.
    int bajo = 0, alto = int(saltos_.size());
    while (bajo < alto) {
        const int medio = (bajo + alto) / 2;
        if (saltos_[std::size_t(medio)] - medio < posicion)
            bajo = medio + 1;
        else
            alto = medio;
    }
    return std::clamp(posicion + bajo, 0, longitud_);
}

QString MayusculasMismaLongitud(const QString &texto)
{
    QString r = texto;
    // Most letters of the texts are plain ASCII, whose capital is a subtraction; a search walks
    // every chapter this way, so only the others go through the Unicode tables.
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            c = QChar(u >= u'a' && u <= u'z' ? char16_t(u - 0x20) : u);
        else
            c = c.toUpper();
    }
    return r;
}

QString TextoBuscable(const QString &tecleado)
{
    return MayusculasMismaLongitud(tecleado.normalized(QString::NormalizationForm_C));
}
