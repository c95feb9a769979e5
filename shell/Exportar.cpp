#include "shell/Exportar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace Exportar {
namespace {
Hacer &instalado()
{
    static Hacer hacer;
    return hacer;
}

// The place a window shows, kept with the window.
class Donde : public QObject
{
public:
    Donde(QWidget *ventana, std::function<Lugar()> f) : QObject(ventana), f_(std::move(f)) { setObjectName(QStringLiteral("ExportarDonde")); }
    Lugar lugar() const { return f_(); }

private:
    std::function<Lugar()> f_;
};

Donde *dondeDe(QWidget *w)
{
    for (QWidget *v = w; v; v = v->parentWidget()) {
        const auto hijos = v->children();
        for (QObject *o : hijos)
            if (o->objectName() == QLatin1String("ExportarDonde"))
                return static_cast<Donde *>(o);
        if (v->isWindow())
            break;
    }
    return nullptr;
}
}

void Instalar(Hacer hacer) { instalado() = std::move(hacer); }

void Atender(QWidget *ventana, std::function<Lugar()> donde)
{
    new Donde(ventana, std::move(donde));
    auto *tecla = new QShortcut(QKeySequence::Print, ventana);
    tecla->setContext(Qt::WindowShortcut);
    QObject::connect(tecla, &QShortcut::activated, ventana, [ventana] { Pedir(Accion::Imprimir, ventana); });
}

void Pedir(Accion accion, QWidget *ventana)
{
    Donde *d = dondeDe(ventana);
    if (d && instalado())
        instalado()(accion, ventana->window(), d->lugar());
}

void AnadirAlMenu(QMenu *menu, QWidget *desde)
{
    if (!dondeDe(desde))
        return;
    QPointer<QWidget> w(desde);
    menu->addSeparator();
    const std::pair<Accion, QString> entradas[] = {
        {Accion::Imprimir, TextoImprimir + QLatin1Char('\t') + QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText)},
        {Accion::VistaPrevia, TextoVistaPrevia},
        {Accion::Pdf, TextoPdf},
        {Accion::Epub, TextoEpub},
    };
    for (const auto &[accion, texto] : entradas) {
        QAction *a = menu->addAction(texto);
        static const char *const nombres[] = {"AccionImprimir", "AccionVistaPrevia", "AccionPdf", "AccionEpub"};
        a->setObjectName(QLatin1String(nombres[int(accion)]));
        const Accion cual = accion;
        QObject::connect(a, &QAction::triggered, menu, [w, cual] {
            if (w)
                Pedir(cual, w);
        });
    }
}
}
