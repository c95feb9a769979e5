#pragma once
#include "edicion/Libro.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QPagedPaintDevice;

// The book set on pages, for a printer or a PDF file: a book page with running heads (the work
// and the unit) and page numbers, verse kept as verse (a stanza that fits a page is not split),
// each unit from a new page; a book of more than one section opens with a title page and a table
// of contents, and its PDF has bookmarks for every section, work and unit.
namespace Edicion {
struct Marca {
    int nivel = 0;   // 0 section, 1 work, 2 unit
    QString titulo;
    int pagina = 0;  // counted from 0
    qreal arriba = 0;  // from the top of the page, in points
};

// Sets the book on the device's pages (it must have begun no page yet) and paints them, or only
// pages `desde` to `hasta` (counted from 1) when those are given; the bookmarks the pages would
// carry. False when the device cannot be painted on.
bool Componer(const Libro &libro, QPagedPaintDevice *dispositivo, QList<Marca> *marcas = nullptr, int desde = 0, int hasta = 0);

// The whole PDF file; empty, with `error` in Spanish, on failure.
QByteArray Pdf(const Libro &libro, QString *error = nullptr);

// Adds to a PDF that Qt wrote, as an update appended at its end, what Qt's writer cannot give
// it: the bookmarks, the author and the language of the text.
QByteArray Completar(const QByteArray &pdf, const QList<Marca> &marcas, const QString &titulo, const QString &autor);

// Writes the PDF to `ruta` whole or not at all, as EscribirEpub does.
bool EscribirPdf(const Libro &libro, const QString &ruta, QString *error = nullptr);
}
