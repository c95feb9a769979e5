#pragma once
#include "edicion/Libro.h"

#include <QByteArray>
#include <QString>

// The book as an EPUB 3 file: XHTML with verse set as verse, a navigation document with every
// unit, the album's photographs, a cover drawn from the program's own art and the book face the
// pictures letter with (EB Garamond, whose licence lets it travel with the book).
namespace Edicion {
// The whole file; empty, with `error` in Spanish, when the container cannot be made.
QByteArray Epub(const Libro &libro, QString *error = nullptr);

// The book's identifier, the same in every edition the program makes of the same book.
QString Identificador(const Libro &libro);

// Writes the book to `ruta` whole or not at all: a failure leaves no file, or the old one as it
// was, under that name, and says why in `error`.
bool EscribirEpub(const Libro &libro, const QString &ruta, QString *error = nullptr);
}
