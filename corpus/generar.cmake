# cmake -DRAIZ=dir -DTEXTOS=a;b -DSALIDA=out.cpp -P generar.cmake
# Each text becomes a UTF-16 string literal that the compiler decodes from the file's UTF-8, so
# the program reads its texts in place instead of unpacking a copy of every one at start.
set(cuerpo "")
set(tabla "")
set(n 0)
foreach(rel IN LISTS TEXTOS)
    file(READ "${RAIZ}/${rel}" texto)
    string(REPLACE "\\" "\\\\" texto "${texto}")
    string(REPLACE "\"" "\\\"" texto "${texto}")
    string(REPLACE "?" "\\?" texto "${texto}")
    string(REPLACE "\t" "\\t" texto "${texto}")
    string(REPLACE "\r" "\\r" texto "${texto}")
    # Every LF is CR LF in the program; one literal piece a line.
    string(REPLACE "\n" "\\r\\n\"\n    u\"" texto "${texto}")
    string(APPEND cuerpo "const char16_t t${n}[] =\n    u\"${texto}\";\n")
    string(APPEND tabla "    {\"${rel}\", t${n}, int(std::size(t${n})) - 1},\n")
    math(EXPR n "${n} + 1")
endforeach()
if(n EQUAL 0)
    set(tabla "    {nullptr, nullptr, 0},\n")
endif()
file(WRITE "${SALIDA}.tmp"
"// Generated from the text files at build time. Do not edit.\n#include \"corpus/Datos.h\"\n\n#include <iterator>\n\nnamespace Datos {\nnamespace {\n${cuerpo}}\n\nconst Archivo archivos[] = {\n${tabla}};\nconst int numArchivos = ${n};\n}\n")
file(COPY_FILE "${SALIDA}.tmp" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SALIDA}.tmp")
