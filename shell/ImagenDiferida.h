#pragma once
#include <QLabel>
#include <QString>

// A label for a large catalogued picture that is hidden most of the time (a legend's corner, the
// credits' notes): the picture is drawn when the label is first shown, at the label's size, so a
// window keeps in memory only the pictures it has shown.
class ImagenDiferida : public QLabel {
public:
    ImagenDiferida(QWidget *padre, const QString &imagen) : QLabel(padre), imagen_(imagen) {}

protected:
    void showEvent(QShowEvent *e) override;

private:
    QString imagen_;
};
