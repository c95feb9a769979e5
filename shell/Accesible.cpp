#include "shell/Accesible.h"
#include "shell/ImagenBoton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace Accesible {
namespace {
QHash<const QObject *, std::function<void()>> &acciones()
{
    static QHash<const QObject *, std::function<void()>> a;
    return a;
}

// A picture its holder leaves no room for is on no screen, though Qt counts it as shown.
bool ALaVista(const QWidget *w)
{
    return w->isVisible() && !w->visibleRegion().isEmpty();
}

class BotonAccesible : public QAccessibleWidget {
public:
    explicit BotonAccesible(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        // A picture that marks a mode with its frame is a switch.
        const auto *img = qobject_cast<const ImagenBoton *>(widget());
        return img && img->tipo() == ImagenBoton::Tipo::Interruptor ? QAccessible::CheckBox
                                                                    : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!ALaVista(widget()))
            s.invisible = true;
        if (role() == QAccessible::CheckBox) {
            s.checkable = true;
            s.checked = static_cast<const ImagenBoton *>(widget())->Marco() != 0;
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = widget()->toolTip();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &accion) override
    {
        const auto it = acciones().constFind(widget());
        if (accion == pressAction() && widget()->isEnabled() && ALaVista(widget()) && it != acciones().constEnd())
            (*it)();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *fabrica(const QString &, QObject *o)
{
    if (o && o->isWidgetType() && acciones().contains(o))
        return new BotonAccesible(static_cast<QWidget *>(o));
    return nullptr;
}
}

void Boton(QWidget *w, std::function<void()> accion)
{
    static const bool instalada = (QAccessible::installFactory(fabrica), true);
    Q_UNUSED(instalada);
    acciones().insert(w, std::move(accion));
    QObject::connect(w, &QObject::destroyed, [w] { acciones().remove(w); });
    // Naming a widget may already have made it a plain interface: that one gives way.
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    if (i && !dynamic_cast<BotonAccesible *>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

}
