#pragma once
class QWidget;

// Places a window in the middle of the primary screen's free area.
void CentrarForm(QWidget *ventana);
