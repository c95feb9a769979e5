#pragma once
class QLabel;
class QRect;
class QWidget;

// Places a window in the middle of the primary screen's free area, kept inside that area.
void CentrarForm(QWidget *ventana);

// Sizes a label to its text and centres it on the box it was designed in.
void CentrarEtiqueta(QLabel *etiqueta, const QRect &caja);
