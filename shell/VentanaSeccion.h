#pragma once

class QWidget;

// What every section window shares with the others on the desktop: it stands beside the menu,
// never owned by it, so that activating the menu brings the menu in front; and the menu's button
// brings a section back whatever state the user left it in.
namespace VentanaSeccion {
// Brings a section window to the front: restored if it was minimised, shown, raised, active.
void Traer(QWidget *ventana);
}
