#pragma once
#include <QString>

#include <functional>

class QMenu;
class QWidget;

// What a text window offers to take away: printing and a PDF of what it shows, or of its whole
// work, and an EPUB book of its section. The windows name what they show; the editions, which
// know every section, are installed from above at start (the windows only call through here).
namespace Exportar {
enum class Seccion { Obras, Rimas, Leyendas, Cartas, Album, Documentacion };

struct Lugar {
    Seccion seccion = Seccion::Obras;
    int obra = 0;     // counted from 0: the legend or letter; 0 where the section is one work
    int unidad = 0;   // the poem, chapter, page or documentation page, counted from 0
};

enum class Accion { Imprimir, VistaPrevia, Pdf, Epub };

using Hacer = std::function<void(Accion, QWidget *ventana, const Lugar &)>;
// Installs what the three entries do; before, they do nothing (a window tested on its own).
void Instalar(Hacer hacer);

// Ctrl+P on the window, and the place its entries act on; the window's text boxes get the
// entries in their context menus through AnadirAlMenu.
void Atender(QWidget *ventana, std::function<Lugar()> donde);
// Adds «Imprimir…», «Vista previa de la impresión…», «Exportar a PDF…» and «Exportar libro EPUB…»
// to a text box's menu, for the
// window that holds `desde`; nothing when that window does not take part.
void AnadirAlMenu(QMenu *menu, QWidget *desde);
// Runs an entry for the window, as its menu would.
void Pedir(Accion accion, QWidget *ventana);

inline const QString TextoImprimir = QStringLiteral("Imprimir…");
inline const QString TextoVistaPrevia = QStringLiteral("Vista previa de la impresión…");
inline const QString TextoPdf = QStringLiteral("Exportar a PDF…");
inline const QString TextoEpub = QStringLiteral("Exportar libro EPUB…");
}
