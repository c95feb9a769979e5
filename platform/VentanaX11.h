#pragma once

class QWidget;

// What the X11 desktop needs beyond the hints Qt gives a window.
namespace VentanaX11 {
// Asks the window manager to leave the window out of the task bar and the pager
// (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER). Qt offers that only with its tool-window type,
// which it ties to the program's other windows (a "utility" window of the program's window
// group, transient for its hidden leader window), and window managers keep such a window above
// the group's others, the menu among them. To be called while the window is not mapped yet
// (from its show event): Qt keeps these states when it maps the window. Nothing happens off X11.
void FueraDeLaBarra(QWidget *ventana);
}
