# Read by cpack as it makes the package, with the build's own settings (cmake/instalar.cmake).
if(CPACK_ORTAVEL_OPCIONES MATCHES "sanitize")
    message(FATAL_ERROR "This build carries the sanitizers, which make no package to install: "
        "make it from a Release build (cmake --workflow --preset paquete).")
endif()
if(NOT CPACK_ORTAVEL_TIPO STREQUAL "Release")
    message(WARNING "This build is ${CPACK_ORTAVEL_TIPO}, not Release: the package is stripped all the "
        "same, but the one to hand out comes from cmake --workflow --preset paquete.")
endif()
