#include "shell/TamanoTexto.h"
#include "shell/Ajustes.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
const QString Grupo = QStringLiteral("TamanoTexto");

// Once in a run: the sizes go on in memory, and every later change would only say it again.
bool avisado = false;

qreal tamano(const QFont &f)
{
    return f.pixelSize() > 0 ? qreal(f.pixelSize()) : f.pointSizeF() * 96.0 / 72.0;
}
}

TamanoTexto::TamanoTexto(QWidget *ventana, const QList<QPlainTextEdit *> &cajas, const QString &clave)
    : QObject(ventana), cajas_(cajas), clave_(clave)
{
    for (QPlainTextEdit *c : cajas_) {
        base_ << tamano(c->font());
        c->viewport()->installEventFilter(this);
    }
    auto atajo = [this, ventana](const QKeySequence &teclas, void (TamanoTexto::*accion)()) {
        auto *s = new QShortcut(teclas, ventana);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, accion);
    };
    atajo(QKeySequence(Qt::CTRL | Qt::Key_Plus), &TamanoTexto::Agrandar);
    // Where "+" needs the shift key, the key that carries it.
    atajo(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TamanoTexto::Agrandar);
    atajo(QKeySequence(Qt::CTRL | Qt::Key_Minus), &TamanoTexto::Reducir);
    atajo(QKeySequence(Qt::CTRL | Qt::Key_0), &TamanoTexto::Restablecer);
    pasos_ = Guardados(clave_);
    if (pasos_ != 0)
        aplicar();
}

int TamanoTexto::Guardados(const QString &clave)
{
    // Whatever the settings file holds, the size stays within the limits.
    const std::optional<int> n = Ajustes::Entero(Grupo, clave);
    return n ? std::clamp(*n, MinPasos, MaxPasos) : 0;
}

void TamanoTexto::Fijar(int pasos)
{
    pasos = std::clamp(pasos, MinPasos, MaxPasos);
    if (pasos == pasos_)
        return;
    pasos_ = pasos;
    aplicar();
    QString error;
    if (Ajustes::Fijar(Grupo, clave_, pasos_ == 0 ? std::nullopt : std::optional<int>(pasos_), &error) || avisado)
        return;
    avisado = true;
    auto *aviso = new QMessageBox(QMessageBox::Warning, QStringLiteral("Obras de Ortavel"),
                                  QStringLiteral("El tamaño de la letra no se puede guardar."), QMessageBox::Ok,
                                  qobject_cast<QWidget *>(parent()));
    aviso->setObjectName(QStringLiteral("AvisoAjustes"));
    aviso->setInformativeText(error + QStringLiteral(" Se conserva mientras el programa siga abierto."));
    aviso->button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->open();
}

void TamanoTexto::OlvidarAviso()
{
    avisado = false;
}

void TamanoTexto::aplicar()
{
    for (int i = 0; i < cajas_.size(); ++i) {
        QPlainTextEdit *c = cajas_[i];
        // The character at the top of the view stays at the top; a selection (a search hit, a
        // mark) stays in sight.
        const int arriba = c->cursorForPosition(QPoint(0, 0)).position();
        QFont f = c->font();
        f.setPixelSize(std::max(1, int(std::lround(base_[i] * (1.0 + pasos_ / 8.0)))));
        c->setFont(f);
        const QTextBlock b = c->document()->findBlock(arriba);
        int linea = 0;
        if (b.isValid() && b.layout() && b.layout()->lineCount() > 0)
            linea = std::max(0, b.layout()->lineForTextPosition(arriba - b.position()).lineNumber());
        c->verticalScrollBar()->setValue(b.firstLineNumber() + linea);
        if (c->textCursor().hasSelection())
            c->ensureCursorVisible();
    }
}

bool TamanoTexto::eventFilter(QObject *objeto, QEvent *e)
{
    if (e->type() == QEvent::Wheel) {
        auto *w = static_cast<QWheelEvent *>(e);
        if (w->modifiers() & Qt::ControlModifier) {
            // A fine-stepping wheel or touchpad makes a step every notch's worth of turn.
            rueda_ += w->angleDelta().y();
            while (rueda_ >= 120) {
                rueda_ -= 120;
                Agrandar();
            }
            while (rueda_ <= -120) {
                rueda_ += 120;
                Reducir();
            }
            return true;
        }
    }
    return QObject::eventFilter(objeto, e);
}
