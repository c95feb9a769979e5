#pragma once
#include "edicion/Libro.h"
#include "shell/Exportar.h"

#include <QString>

class QWidget;

// What the windows' print, PDF and EPUB entries open: Qt's print dialog and preview, and the
// save dialog; a failure is told in Spanish and leaves nothing half-written.
namespace Edicion {
// Makes the entries of every text window work (shell/Exportar); created nothing until asked.
void InstalarDialogos();

// What a window's entry acts on: the unit it shows, its whole work, or its section.
enum class Alcance { Unidad, Obra, Seccion };
Libro LibroDe(const Exportar::Lugar &lugar, Alcance alcance);

// The save dialog, then the file; false when the user cancels or the write fails (and is told).
bool GuardarEpub(QWidget *padre, const Libro &libro);
bool GuardarPdf(QWidget *padre, const Libro &libro);
void Imprimir(QWidget *padre, const Exportar::Lugar &lugar);
void VistaPrevia(QWidget *padre, const Libro &libro);

// The file a save dialog proposes for a book: its title, in the user's documents folder.
QString NombrePropuesto(const Libro &libro, const QString &extension);
}
