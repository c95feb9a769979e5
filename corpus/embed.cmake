# Builds textos_datos.cpp from the program's text files (the legends, the letters, the poems, the documentation, the credits
# and the glossary):
# every text is embedded as bytes, each LF made CR LF, so that no file beside the program is
# needed at run time.
file(GLOB_RECURSE TEXTOS_INCRUSTADOS CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/corpus/leyendas/*.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/corpus/cartas/*.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/poems/rimas/*.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/gallery/documentos/*.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/gallery/creditos.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/corpus/glosario.txt)
list(SORT TEXTOS_INCRUSTADOS)
set(TEXTOS_DATOS_CPP ${CMAKE_CURRENT_BINARY_DIR}/textos_datos.cpp)
list(TRANSFORM TEXTOS_INCRUSTADOS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE TEXTOS_RUTAS)
add_custom_command(
    OUTPUT ${TEXTOS_DATOS_CPP}
    COMMAND ${CMAKE_COMMAND}
        -DRAIZ=${CMAKE_CURRENT_SOURCE_DIR}
        "-DTEXTOS=${TEXTOS_INCRUSTADOS}"
        -DSALIDA=${TEXTOS_DATOS_CPP}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/corpus/generar.cmake
    DEPENDS ${TEXTOS_RUTAS} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/generar.cmake
    COMMENT "Embedding the texts"
    VERBATIM)
