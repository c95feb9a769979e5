#pragma once

// The windows name the fonts of the desktop they were designed on; these are mapped to free
// fonts installed with the program.
namespace Fuentes {
void Sustituir();
}
