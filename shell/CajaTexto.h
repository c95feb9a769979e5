#pragma once
#include <QLineEdit>
#include <functional>

// A one-line text box that reports getting the focus and being clicked, and can refuse typed
// characters. Programmatic changes of its text raise textChanged, as typing does.
class CajaTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaTexto(QWidget *padre = nullptr) : QLineEdit(padre) {}

    // Decides for each typed character (backspace included) whether it reaches the box.
    void FiltrarTeclas(std::function<bool(QChar)> admite) { admite_ = std::move(admite); }

signals:
    void GotFocus();
    void Click();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::function<bool(QChar)> admite_;
};
