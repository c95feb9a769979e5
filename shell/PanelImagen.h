#pragma once
#include "assets/Arte.h"

#include <QWidget>

// A picture panel: its picture inside a sunken two-pixel border, sized to both. The border is its
// contents margin, so children placed in its contents area sit inside the border. While disabled it takes no pointer events, so
// they reach the window beneath; the picture never greys out.
class PanelImagen : public QWidget {
    Q_OBJECT
public:
    PanelImagen(QWidget *padre, const QString &imagen, int izquierdaTw, int arribaTw);
protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    // Painted from the build's strips where a paint needs it: an album keeps none of its
    // photographs unpacked, a page none of its paper.
    const Arte::Lamina imagen_;
};
