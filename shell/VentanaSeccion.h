#pragma once

class QWidget;

// What every section window shares with the others on the desktop: it stands beside the menu,
// owned by no other window, so that activating the menu (a click, Alt+Tab, the task bar) brings
// the menu in front; and the menu's button brings a section back whatever state the user left
// it in. Every section window is prepared here once and brought back here.
namespace VentanaSeccion {
enum class Tipo {
    // A fixed tool window: title bar with a close box only, no minimise or maximise box, not in
    // the task bar. The window fixes its own size (setFixedSize), so it cannot be resized.
    Herramienta,
    // A borderless page or frame that never keeps the activation: it is shown without taking it
    // and passes the activation on itself (the poem page, the photo frame).
    SinBorde,
};

// Makes `ventana` a top-level section window of the given kind: no Qt parent (a parent would
// make it the parent's transient, which the window manager keeps above the parent), an ordinary
// window to the window manager (neither a tool window nor anyone's transient, which it would
// keep above the menu as well), left out of the task bar, and discarded when closed
// (Qt::WA_DeleteOnClose). Call it in the window's constructor, before the first show.
// The title bar asks for a close box only; a window manager that shows its own boxes all the
// same (openbox does) may minimise the window: the menu's button then restores it (Traer).
void Preparar(QWidget *ventana, Tipo tipo);

// Shifts a window, never resizing it, so that the whole of it, its title bar and border too,
// lies inside the free area of its screen (the screen less its panels); a window larger than
// that area keeps its top-left corner on it, where its title bar can still be taken. Every
// section window is kept so when it is first shown, after it placed itself.
void DentroDeLaPantalla(QWidget *ventana);

// Brings a section window to the front: restored if it was minimised, shown, raised, and made
// the active window unless it is of a kind that never takes the activation (SinBorde).
void Traer(QWidget *ventana);
}
