#include "shell/NotaGlosario.h"
#include "corpus/Glosario.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

namespace NotaGlosario {
namespace {
// Where a word with an entry stands in a box's document.
struct Lugar {
    int entrada;
    int inicio, largo;  // in the document
    QString palabra;    // as it stands
};

std::optional<Lugar> LugarEn(QPlainTextEdit *caja, int posicion)
{
    const QTextBlock b = caja->document()->findBlock(posicion);
    if (!b.isValid())
        return std::nullopt;
    const QString linea = b.text();
    const auto h = Glosario::En(linea, posicion - b.position());
    if (!h)
        return std::nullopt;
    return Lugar{h->entrada, b.position() + h->inicio, h->largo, linea.mid(h->inicio, h->largo).simplified()};
}

// The word's rectangle in the viewport, on the line where it begins.
QRect RectanguloDe(QPlainTextEdit *caja, const Lugar &l)
{
    QTextCursor c(caja->document());
    c.setPosition(l.inicio);
    const QRect a = caja->cursorRect(c);
    c.setPosition(l.inicio + l.largo);
    const QRect b = caja->cursorRect(c);
    return b.top() == a.top() ? QRect(a.topLeft(), QPoint(b.left(), a.bottom())) : a;
}

std::optional<Lugar> LugarBajo(QPlainTextEdit *caja, const QPoint &donde)
{
    const auto l = LugarEn(caja, caja->cursorForPosition(donde).position());
    // The caret position nearest a point may be beside a word whose line the point is on: only
    // a point on the word itself asks about it.
    if (!l || !RectanguloDe(caja, *l).adjusted(-1, 0, 1, 0).contains(donde))
        return std::nullopt;
    return l;
}

class Nota;
QPointer<Nota> abierta;

// The note: a pop-up of the desktop's kind for tips, which no window manager activates or
// stacks, watching the application while it is shown for what closes it.
class Nota : public QLabel {
public:
    Nota(QPlainTextEdit *caja, const Glosario::Entrada &e)
        : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), caja_(caja)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("NotaGlosario"));
        setWindowTitle(QStringLiteral("Glosario: %1").arg(e.lema));
        setTextFormat(Qt::RichText);
        setWordWrap(true);
        setText(QStringLiteral("<b>%1</b><br>%2").arg(e.lema.toHtmlEscaped(), e.definicion.toHtmlEscaped()));
        setMargin(6);
        setStyleSheet(QStringLiteral("QLabel { background: #fbf6e4; color: #2b2418; border: 1px solid #8a7a5a; }"));
        setFont(QApplication::font());
        setAccessibleName(e.lema);
        setAccessibleDescription(e.definicion);
        setFixedWidth(std::min(380, std::max(240, fontMetrics().horizontalAdvance(e.definicion) / 3)));
        adjustSize();
        qApp->installEventFilter(this);
        if (caja_)
            connect(caja_->verticalScrollBar(), &QScrollBar::valueChanged, this, &QWidget::close);
    }
    ~Nota() override { qApp->removeEventFilter(this); }

    void Colocar(const QRect &palabra)
    {
        // Below the word, else above it, kept on its screen.
        const QPoint abajo = caja_->viewport()->mapToGlobal(palabra.bottomLeft() + QPoint(0, 3));
        const QPoint arriba = caja_->viewport()->mapToGlobal(palabra.topLeft() - QPoint(0, height() + 3));
        QScreen *pantalla = caja_->screen();
        const QRect zona = pantalla ? pantalla->availableGeometry() : QRect(abajo, size());
        QPoint p = abajo.y() + height() <= zona.bottom() ? abajo : arriba;
        p.setX(std::clamp(p.x(), zona.left(), std::max(zona.left(), zona.right() - width())));
        p.setY(std::max(p.y(), zona.top()));
        move(p);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // Escape is the note's while it stands, before any of the window's own keys.
            if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
                e->accept();
                if (e->type() == QEvent::KeyPress)
                    close();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::Wheel:
            close();
            break;
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (caja_ && o == caja_->window())
                close();
            break;
        default:
            break;
        }
        return false;
    }

    void showEvent(QShowEvent *e) override
    {
        QLabel::showEvent(e);
        QAccessibleEvent mostrada(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&mostrada);
        QAccessibleEvent aviso(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&aviso);
        // The focus stays where it was, and a screen reader with it: it hears the entry as the
        // description of the box and of the widget that has the focus (in the readers their list
        // of works, as the box hands its focus on; for a poem, the navigator), while the note
        // stands.
        if (caja_) {
            const QString texto = accessibleName() + QStringLiteral(": ") + accessibleDescription();
            QList<QWidget *> oyentes{caja_};
            if (QWidget *foco = QApplication::focusWidget(); foco && foco != caja_)
                oyentes << foco;
            for (QWidget *w : oyentes) {
                antes_ << qMakePair(QPointer<QWidget>(w), w->accessibleDescription());
                w->setAccessibleDescription(texto);
            }
        }
    }

    void hideEvent(QHideEvent *e) override
    {
        for (const auto &[w, descripcion] : std::as_const(antes_))
            if (w)
                w->setAccessibleDescription(descripcion);
        antes_.clear();
        QLabel::hideEvent(e);
    }

private:
    QPointer<QPlainTextEdit> caja_;
    QList<QPair<QPointer<QWidget>, QString>> antes_;  // each widget told, and its own description
};

bool MostrarLugar(QPlainTextEdit *caja, const Lugar &l)
{
    Cerrar();
    const auto &entradas = Glosario::Entradas();
    auto *n = new Nota(caja, entradas[std::size_t(l.entrada)]);
    n->Colocar(RectanguloDe(caja, l));
    n->show();
    abierta = n;
    return true;
}

// Watches a box's viewport for the double click.
class Atento : public QObject {
public:
    explicit Atento(QPlainTextEdit *caja) : QObject(caja), caja_(caja) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::LeftButton && MostrarEn(caja_, m->position().toPoint()))
                return true;  // the word is not selected: the page stays as it was
        }
        return false;
    }

private:
    QPlainTextEdit *caja_;
};
}

QString Pregunta(const QString &palabra)
{
    return QStringLiteral("¿Qué significa «%1»?").arg(palabra);
}

void Atender(QPlainTextEdit *caja)
{
    caja->viewport()->installEventFilter(new Atento(caja));
}

bool AnadirAlMenu(QMenu *menu, QPlainTextEdit *caja, const QPoint &donde)
{
    const auto l = LugarBajo(caja, donde);
    if (!l)
        return false;
    QAction *primera = menu->actions().value(0);
    QAction *a = new QAction(Pregunta(l->palabra), menu);
    a->setObjectName(QStringLiteral("AccionGlosario"));
    const int inicio = l->inicio;
    QPointer<QPlainTextEdit> c(caja);
    QObject::connect(a, &QAction::triggered, caja, [c, inicio] {
        if (c)
            Mostrar(c, inicio);
    });
    menu->insertAction(primera, a);
    if (primera)
        menu->insertSeparator(primera);
    return true;
}

bool MostrarEn(QPlainTextEdit *caja, const QPoint &donde)
{
    const auto l = LugarBajo(caja, donde);
    return l && MostrarLugar(caja, *l);
}

bool Mostrar(QPlainTextEdit *caja, int posicion)
{
    const auto l = LugarEn(caja, posicion);
    return l && MostrarLugar(caja, *l);
}

void Cerrar()
{
    if (abierta)
        abierta->close();
}

QLabel *Abierta()
{
    return abierta;
}
}
