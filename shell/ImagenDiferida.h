#pragma once
#include "assets/Arte.h"

#include <QLabel>
#include <QString>

// A label for a large catalogued picture that is hidden most of the time (a legend's corner, the
// credits' notes). At the picture's own size it is painted from the build's strips where a paint
// needs it (Arte::Lamina) and nothing of it is kept unpacked; at another size it is drawn when
// the label is first shown, at the label's size. Either way a window keeps in memory none of the
// pictures it has not shown.
class ImagenDiferida : public QLabel {
public:
    ImagenDiferida(QWidget *padre, const QString &imagen) : QLabel(padre), imagen_(imagen) {}

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool aSuTamano() const { return size() == Arte::Tamano(imagen_.Nombre()); }

    const Arte::Lamina imagen_;
};
