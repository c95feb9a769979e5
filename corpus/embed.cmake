# Builds corpus_datos.cpp from the text files of the corpus: every text is embedded as bytes,
# each LF made CR LF, so that no file beside the program is needed at run time.
file(GLOB_RECURSE CORPUS_TEXTOS CONFIGURE_DEPENDS
    RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/corpus
    ${CMAKE_CURRENT_SOURCE_DIR}/corpus/*.txt)
list(SORT CORPUS_TEXTOS)
set(CORPUS_DATOS_CPP ${CMAKE_CURRENT_BINARY_DIR}/corpus_datos.cpp)
list(TRANSFORM CORPUS_TEXTOS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/corpus/ OUTPUT_VARIABLE CORPUS_RUTAS)
add_custom_command(
    OUTPUT ${CORPUS_DATOS_CPP}
    COMMAND ${CMAKE_COMMAND}
        -DRAIZ=${CMAKE_CURRENT_SOURCE_DIR}/corpus
        "-DTEXTOS=${CORPUS_TEXTOS}"
        -DSALIDA=${CORPUS_DATOS_CPP}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/corpus/generar.cmake
    DEPENDS ${CORPUS_RUTAS} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/generar.cmake
    COMMENT "Embedding the literary texts"
    VERBATIM)
