#pragma once
#include "shell/Posiciones.h"

#include <QPlainTextEdit>

// The reader's read-only box that shows one unit. Every position it takes or gives is a text
// offset with CR and LF counted one each, so that a search hit and a bookmark name the same
// characters. It reports getting the focus, which the window passes on at once.
class CajaLectura : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CajaLectura(QWidget *padre);

    // Replaces the text: caret at the first character, no selection, shown from the top.
    void PonerTexto(const QString &texto);
    const QString &Texto() const { return texto_; }

    // Selects `largo` characters from offset `inicio` (both kept within the text); the box
    // scrolls the least that brings the selection into view.
    void Seleccionar(int inicio, int largo);
    int InicioSeleccion() const;
    int LargoSeleccion() const;

signals:
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent *e) override;

private:
    QString texto_;
    MapaPosiciones mapa_{QString()};
};
