#pragma once
#include "shell/Tabla.h"

#include <QString>
#include <QStringList>

// Checks the prose texts as the reader windows rely on them: the number of units of each work,
// every unit's length to the character, its characters and its block layout. Every fault comes
// back as one line that names the text file and says what is off, so a writer can follow it.
namespace Comprobador {
// Works whose number is in `presentes` must be complete; every other cell must be empty.
QStringList RevisarLeyendas(const Tabla2<QString, 16, 10> &tabla, const QList<int> &presentes);
QStringList RevisarCartas(const Tabla2<QString, 9, 4> &tabla, const QList<int> &presentes);

// The titles: sixteen non-empty legend titles; one collection title.
QStringList RevisarTitulos(const QStringList &leyendas, const QString &cartas);

// Sentences of more than eight words that stand twice anywhere in a work's table (a repeated
// sentence reads as a slip, or as filler). Each fault names both places.
QStringList RevisarFrasesRepetidas(const Tabla2<QString, 16, 10> &tabla);
QStringList RevisarFrasesRepetidas(const Tabla2<QString, 9, 4> &tabla);

// The faults of the character set alone: Latin-1 printable characters, CR only before LF, LF
// only after CR, no tabs.
QStringList RevisarCaracteres(const QString &texto);
}
