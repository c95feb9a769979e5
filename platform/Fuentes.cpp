#include "platform/Fuentes.h"

#include <QFont>
#include <QStringList>

void Fuentes::Sustituir()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    const QStringList sinSerifa = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sinSerifa);
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"), sinSerifa);
}
