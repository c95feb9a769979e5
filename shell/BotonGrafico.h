#pragma once
#include <QPixmap>
#include <QPushButton>

// A push button drawn with a coloured face and a picture (or a short caption) in its middle,
// with the raised bevel, the pressed bevel and the dotted focus mark of the classic desktop.
// It reports pointer movement over it, which the windows use to follow the pointer. Every push
// button of the program is one of these, so Enter and Space press any of them alike.
class BotonGrafico : public QPushButton {
    Q_OBJECT
public:
    BotonGrafico(QWidget *padre, int izquierdaTw, int arribaTw, int anchoTw, int altoTw);

    void FijarImagen(const QPixmap &imagen);
    void FijarColorFondo(const QColor &color);
    QColor ColorFondo() const { return fondo_; }

signals:
    void MouseMove();
    void GotFocus();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QPixmap imagen_;
    QColor fondo_{212, 208, 200};
};
