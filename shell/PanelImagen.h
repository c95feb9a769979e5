#pragma once
#include "assets/Arte.h"

#include <QWidget>

// A picture panel: its picture inside a sunken two-pixel border, sized to both. The border is its
// contents margin, so children placed in its contents area sit inside the border. While disabled it takes no pointer events, so
// they reach the window beneath; the picture never greys out.
class PanelImagen : public QWidget {
    Q_OBJECT
public:
    // How it keeps its picture between paints.
    enum class Guarda {
        // None of it unpacked: painted from the build's strips where a paint needs it (an album
        // of photographs shown one at a time).
        Nada,
        // Unpacked when first painted and kept: a page painted again in part at every move.
        Entera,
    };
    PanelImagen(QWidget *padre, const QString &imagen, int izquierdaTw, int arribaTw, Guarda guarda = Guarda::Nada);
protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    const Arte::Lamina imagen_;
    const Guarda guarda_;
    QPixmap entera_;
};
