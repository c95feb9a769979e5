#pragma once
#include <functional>

class QWidget;

// What a screen reader learns of the pictures that act. A picture is a plain widget to the
// desktop's accessibility, with no role, name or action; one marked here is a button: its name
// is its accessible name or else its tooltip, its description its accessible description or else
// its tooltip, and its press action does what a click does.
namespace Accesible {
void Boton(QWidget *w, std::function<void()> accion);
}
