#pragma once
#include <QCursor>

// The program's own pointer pictures, 32 x 32 pixels each.
namespace Cursores {
QCursor Mano();        // white hand, finger tip at (12, 1)
QCursor FlechaAzul();  // navy arrow, tip at (0, 0)
QCursor Mover();       // arrow with a four-way cross, tip at (0, 0)

struct Punto { int x, y; };
constexpr Punto PuntaMano{12, 1};
constexpr Punto PuntaFlecha{0, 0};
constexpr Punto PuntaMover{0, 0};
}
