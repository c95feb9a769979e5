#pragma once
#include <QImage>
#include <QString>

// The book's cover: the poet's portrait from the album on the documentation's paper colour,
// lettered with the title and the author in the face the program's pictures use.
namespace Edicion {
QImage Portada(const QString &titulo, const QString &autor);
}
