#include "platform/AbrirShell.h"

#include <QDesktopServices>
#include <QDir>

namespace AbrirShell {
namespace {

class Escritorio : public Abridor {
public:
    bool Abrir(QWidget *, const QString &destino) override
    {
        const QUrl url = UrlDe(destino);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
};

Escritorio escritorio;
Abridor *actual = &escritorio;
}

QUrl UrlDe(const QString &destino)
{
    const QString t = destino.trimmed();
    if (t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        const QString direccion = t.mid(7).trimmed();
        if (direccion.isEmpty() || direccion.contains(QLatin1Char(' ')))
            return {};
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(direccion);
        return url;
    }
    if (t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        const QUrl url(t, QUrl::StrictMode);
        return url.isValid() && !url.host().isEmpty() ? url : QUrl();
    }
    if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return UrlDe(QStringLiteral("https://") + t);
    if (QDir::isAbsolutePath(destino))
        return QUrl::fromLocalFile(destino);
    return {};
}

bool Abrir(QWidget *propietario, const QString &destino)
{
    return actual->Abrir(propietario, destino);
}

Abridor *Instalar(Abridor *a)
{
    Abridor *antes = actual;
    actual = a ? a : &escritorio;
    return antes == &escritorio ? nullptr : antes;
}
}
