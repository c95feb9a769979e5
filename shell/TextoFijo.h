#pragma once
#include <QString>

// A text that is always exactly N characters: shorter values are left-aligned and padded with
// spaces, longer ones keep their first N characters. Reading it gives the padding too.
template <int N>
class TextoFijo {
public:
    TextoFijo() : valor_(N, QLatin1Char(' ')) {}
    TextoFijo(const QString &texto) { *this = texto; }

    TextoFijo &operator=(const QString &texto)
    {
        valor_ = texto.left(N).leftJustified(N, QLatin1Char(' '));
        return *this;
    }
    const QString &texto() const { return valor_; }
    operator QString() const { return valor_; }
    bool operator==(const QString &otro) const { return valor_ == otro; }
    static constexpr int ancho = N;

private:
    QString valor_;
};
