#pragma once

class QWidget;

// What the X11 desktop needs beyond the hints Qt gives a window.
namespace VentanaX11 {
// Takes away the owner hint (WM_TRANSIENT_FOR) that Qt gives every parentless tool window,
// naming the program's hidden leader window: many window managers then keep such a window above
// all the program's other windows, the menu among them. Nothing happens off X11 or before the
// window has been shown.
void SinPropietario(QWidget *ventana);
}
