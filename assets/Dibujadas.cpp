#include "assets/Dibujadas.h"

// The pictures the build drew (tools/arte), carried in the program's read-only data exactly as
// drawn. Built with GCC or Clang for an ELF system (Linux).
__asm__(".section .rodata\n"
        ".balign 16\n"
        ".global ortavel_dibujadas\n"
        "ortavel_dibujadas:\n"
        ".incbin \"" ORTAVEL_DIBUJADAS "\"\n"
        ".global ortavel_dibujadas_fin\n"
        "ortavel_dibujadas_fin:\n"
        ".previous\n");

extern "C" const unsigned char ortavel_dibujadas[];
extern "C" const unsigned char ortavel_dibujadas_fin[];

QByteArrayView Dibujadas::Bloque()
{
    return QByteArrayView(ortavel_dibujadas, ortavel_dibujadas_fin - ortavel_dibujadas);
}
