#include "reader/Copias.h"
#include "shell/Posiciones.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Copias {
namespace {
const QString CRLF = QStringLiteral("\r\n");
}

QString Encabezado(const QString &entrada)
{
    return MayusculasMismaLongitud(entrada);
}

QString Capitulo(const QString &entrada, const QString &etiqueta, const QString &texto)
{
    return Encabezado(entrada) + CRLF + CRLF + etiqueta + CRLF + CRLF + texto;
}

QString Leyenda(const QString &entrada, const QStringList &capitulos)
{
    QString t = Encabezado(entrada);
    for (int n = 1; n <= capitulos.size(); ++n)
        t += CRLF + CRLF + QStringLiteral("Capítulo: ") + QString::number(n) + CRLF + CRLF +
             capitulos.at(n - 1);
    return t;
}

QString Carta(const QString &entrada, const QStringList &paginas)
{
    return Encabezado(entrada) + CRLF + CRLF + paginas.join(QString());
}

void AlPortapapeles(const QString &texto)
{
    QClipboard *c = QGuiApplication::clipboard();
    c->clear();
    c->setText(texto);
}
}
