#pragma once
#include <QMargins>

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

// The border the window manager put around a mapped window, as it told (_NET_FRAME_EXTENTS), in
// the program's pixels, rounded up; empty when it has not told or off X11. Qt learns it later
// than the first show of another window needs it.
QMargins Marco(const QWidget *ventana);
}
