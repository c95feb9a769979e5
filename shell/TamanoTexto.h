#pragma once
#include <QList>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QWidget;

// The size of the reading text in a window: Ctrl++ enlarges it, Ctrl+- reduces it, Ctrl+0 brings
// it back, and so does Ctrl with the wheel over the text; the size is kept in the user's
// settings for the next run. Only the letters change: the text, its positions, the selection and
// the line at the top of the box stay as they were.
class TamanoTexto : public QObject {
    Q_OBJECT
public:
    static constexpr int MinPasos = -3, MaxPasos = 8;

    // The boxes of `ventana` whose letters change together, and the name the settings keep the
    // size under.
    TamanoTexto(QWidget *ventana, const QList<QPlainTextEdit *> &cajas, const QString &clave);

    void Agrandar() { Fijar(pasos_ + 1); }
    void Reducir() { Fijar(pasos_ - 1); }
    void Restablecer() { Fijar(0); }
    // Steps from the window's own size, each an eighth of it.
    int Pasos() const { return pasos_; }
    void Fijar(int pasos);

    // The steps the settings keep for `clave`, within the limits.
    static int Guardados(const QString &clave);

    // A size that cannot be kept is told once in a run; between tests, once more.
    static void OlvidarAviso();

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    void aplicar();

    QList<QPlainTextEdit *> cajas_;
    QList<qreal> base_;  // each box's own size, in pixels
    QString clave_;
    int pasos_ = 0;
    int rueda_ = 0;      // wheel turn not yet made into a step
};
