#pragma once

class QWidget;

// What every section window shares with the others on the desktop: it stands beside the menu,
// owned by no other window, so that activating the menu (a click, Alt+Tab, the task bar) brings
// the menu in front; and the menu's button brings a section back whatever state the user left
// it in. Every section window is prepared here once and brought back here.
namespace VentanaSeccion {
enum class Tipo {
    // A fixed tool window: narrow title bar with a close box only, no minimise or maximise box,
    // not in the task bar. The window fixes its own size (setFixedSize), so it cannot be resized.
    Herramienta,
    // A borderless page or frame that never keeps the activation: it is shown without taking it
    // and passes the activation on itself (the poem page, the photo frame).
    SinBorde,
};

// Makes `ventana` a top-level section window of the given kind, with no Qt parent (a parent
// would make it the parent's transient, which the window manager keeps above the parent), the
// owner hint that X11 would still add taken away at every show, and discarded when closed
// (Qt::WA_DeleteOnClose). Call it in the window's constructor, before the first show.
void Preparar(QWidget *ventana, Tipo tipo);

// Brings a section window to the front: restored if it was minimised, shown, raised, and made
// the active window unless it is of a kind that never takes the activation (SinBorde).
void Traer(QWidget *ventana);
}
