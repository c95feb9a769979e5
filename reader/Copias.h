#pragma once
#include <QString>
#include <QStringList>

// The texts the reader windows put on the clipboard. Each is built whole in memory and handed
// to the clipboard once.
namespace Copias {
// The heading of every copy: the work's list entry in capitals, letter by letter.
QString Encabezado(const QString &entrada);

// One chapter: heading, an empty line, the unit label as shown, an empty line, the text.
QString Capitulo(const QString &entrada, const QString &etiqueta, const QString &texto);

// A whole legend: after the heading, for each chapter n an empty line, "Capítulo: n", an empty
// line and the chapter's text.
QString Leyenda(const QString &entrada, const QStringList &capitulos);

// A whole letter: heading, an empty line, then its pages one straight after the other.
QString Carta(const QString &entrada, const QStringList &paginas);

// Empties the clipboard, then puts the text on it as plain text.
void AlPortapapeles(const QString &texto);
}
