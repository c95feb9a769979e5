#pragma once
#include <QPixmap>
#include <QWidget>

// A clickable picture. Three kinds share the class:
// - Pulsable: shows a sunken two-pixel frame while any mouse button is held on it;
// - Interruptor: no pressed look; its frame is a mode mark that the window sets and reads;
// - Simple: a click and nothing else.
// The click comes only from a left-button release over the picture, after the frame is gone.
// A disabled image takes no pointer events at all, so they reach whatever lies beneath it.
class ImagenBoton : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Pulsable, Interruptor, Simple };

    // Place in twips relative to the parent's contents area; an unstretched image takes its
    // picture's size.
    ImagenBoton(QWidget *padre, const QString &imagen, int izquierdaTw, int arribaTw,
                Tipo tipo = Tipo::Pulsable);

    // Stretch on: the picture is scaled to a control of this size (twips).
    void Estirar(int anchoTw, int altoTw);
    bool Estirada() const { return estirada_; }
    Tipo tipo() const { return tipo_; }

    int Marco() const { return marco_; }
    void FijarMarco(int marco);

    void FijarImagen(const QPixmap &imagen);
    const QPixmap &Imagen() const { return imagen_; }

    // Where the picture is drawn inside the control.
    QRect RectImagen() const;

signals:
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void ajustarTamano();

    QPixmap imagen_;
    QString nombre_;  // the picture's source while it is the one given at construction
    Tipo tipo_;
    bool estirada_ = false;
    QSize tamanoEstirado_;
    int marco_ = 0;
};
