# What `cmake --install` lays out for a desktop: the program, its help texts in the data folder,
# the desktop entry, the AppStream metainfo and the icon; and the Debian package made from it.
include(GNUInstallDirs)

target_compile_definitions(ortavel PRIVATE "ORTAVEL_ID=\"${ORTAVEL_ID}\"")

# The installed program finds its help texts from its own folder, whatever the prefix.
file(RELATIVE_PATH ORTAVEL_DATOS_INSTALADOS
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/ortavel)
get_filename_component(ORTAVEL_CARPETA_INSTALADA ${CMAKE_INSTALL_FULL_BINDIR} NAME)
set_property(SOURCE shell/Carpetas.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "ORTAVEL_DATOS_INSTALADOS=\"${ORTAVEL_DATOS_INSTALADOS}\""
    "ORTAVEL_CARPETA_INSTALADA=\"${ORTAVEL_CARPETA_INSTALADA}\"")

# and its editions' module in a library folder of its own, under the architecture's (where
# ldconfig does not look: a module is no library for other programs to link).
set(ORTAVEL_CARPETA_MODULOS lib)
if(CMAKE_LIBRARY_ARCHITECTURE)
    string(APPEND ORTAVEL_CARPETA_MODULOS /${CMAKE_LIBRARY_ARCHITECTURE})
endif()
string(APPEND ORTAVEL_CARPETA_MODULOS /ortavel)
file(RELATIVE_PATH ORTAVEL_MODULOS_INSTALADOS
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${ORTAVEL_CARPETA_MODULOS})
set_property(SOURCE edicion/Modulo.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "ORTAVEL_MODULOS_INSTALADOS=\"${ORTAVEL_MODULOS_INSTALADOS}\"")

install(TARGETS ortavel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ortavel_edicion LIBRARY DESTINATION ${ORTAVEL_CARPETA_MODULOS})
install(FILES ${TEXTOS_DE_AYUDA} DESTINATION ${CMAKE_INSTALL_DATADIR}/ortavel)

# The desktop entry and the AppStream metainfo, named by the program's id.
configure_file(platform/escritorio/ortavel.desktop.in ${ORTAVEL_ID}.desktop @ONLY)
configure_file(platform/escritorio/ortavel.metainfo.xml.in ${ORTAVEL_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ORTAVEL_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ORTAVEL_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the window's own picture, drawn from its vector source at every size of the theme.
set(ORTAVEL_ICONO ${CMAKE_CURRENT_SOURCE_DIR}/assets/menu/icono.svg)
set(ORTAVEL_TAMANOS_ICONO 16 22 24 32 48 64 128 256)
add_executable(ortavel_iconos tools/iconos/main.cpp)
target_link_libraries(ortavel_iconos PRIVATE Qt6::Gui Qt6::Svg)
set(ORTAVEL_PNG_ICONO)
foreach(n IN LISTS ORTAVEL_TAMANOS_ICONO)
    list(APPEND ORTAVEL_PNG_ICONO ${CMAKE_CURRENT_BINARY_DIR}/iconos/${n}x${n}/apps/${ORTAVEL_ID}.png)
endforeach()
add_custom_command(OUTPUT ${ORTAVEL_PNG_ICONO}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        $<TARGET_FILE:ortavel_iconos> ${ORTAVEL_ICONO} ${ORTAVEL_ID} ${CMAKE_CURRENT_BINARY_DIR}/iconos
        ${ORTAVEL_TAMANOS_ICONO}
    DEPENDS ortavel_iconos ${ORTAVEL_ICONO}
    COMMENT "Drawing the icon at the theme's sizes")
add_custom_target(iconos ALL DEPENDS ${ORTAVEL_PNG_ICONO})
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/iconos/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ORTAVEL_ICONO} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${ORTAVEL_ID}.svg)

# The package's documents: the copyright notice, the Debian changelog and the manual page,
# the last two compressed as Debian keeps them (no name or time in the gzip header).
find_program(ORTAVEL_GZIP gzip)
if(NOT ORTAVEL_GZIP)
    message(FATAL_ERROR "gzip is needed for the manual page and the changelog (Debian package gzip)")
endif()
# The changelog's date, from the release's: "Thu, 24 Dec 2026 12:00:00 +0000".
if(NOT ORTAVEL_FECHA MATCHES "^([0-9][0-9][0-9][0-9])-0?([1-9][0-9]?)-0?([1-9][0-9]?)$")
    message(FATAL_ERROR "ORTAVEL_FECHA must be a date as 2026-12-24, not ${ORTAVEL_FECHA}")
endif()
set(ORTAVEL_ANYO ${CMAKE_MATCH_1})
set(_mes ${CMAKE_MATCH_2})
set(_dia ${CMAKE_MATCH_3})
set(_a ${ORTAVEL_ANYO})
if(_mes LESS 3)
    math(EXPR _a "${_a} - 1")
endif()
set(_desfase 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR _i "${_mes} - 1")
list(GET _desfase ${_i} _t)
math(EXPR _semana "(${_a} + ${_a} / 4 - ${_a} / 100 + ${_a} / 400 + ${_t} + ${_dia}) % 7")
set(_dias Sun Mon Tue Wed Thu Fri Sat)
set(_meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _dias ${_semana} _nombreDia)
list(GET _meses ${_i} _nombreMes)
set(ORTAVEL_FECHA_RFC "${_nombreDia}, ${_dia} ${_nombreMes} ${ORTAVEL_ANYO} 12:00:00 +0000")
# The Debian revision of the package made from this version.
set(ORTAVEL_REVISION_DEBIAN 1)
set(ORTAVEL_VERSION_PAQUETE "${PROJECT_VERSION}-${ORTAVEL_REVISION_DEBIAN}")

set(ORTAVEL_DOC ${CMAKE_INSTALL_DATAROOTDIR}/doc/ortavel)
configure_file(platform/paquete/copyright.in copyright @ONLY)
configure_file(platform/paquete/changelog.in changelog.Debian @ONLY)
configure_file(platform/paquete/ortavel.1.in ortavel.1 @ONLY)
set(ORTAVEL_COMPRIMIDOS)
foreach(f changelog.Debian ortavel.1)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${f}.gz
        COMMAND ${ORTAVEL_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/${f} > ${CMAKE_CURRENT_BINARY_DIR}/${f}.gz
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${f}
        COMMENT "Compressing ${f}")
    list(APPEND ORTAVEL_COMPRIMIDOS ${CMAKE_CURRENT_BINARY_DIR}/${f}.gz)
endforeach()
add_custom_target(documentos_paquete ALL DEPENDS ${ORTAVEL_COMPRIMIDOS})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ortavel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
    DESTINATION ${ORTAVEL_DOC})
install(FILES platform/paquete/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    RENAME ortavel)

# `cpack`: the Debian package, with what the program needs at run time beside the libraries it
# links (found by dpkg-shlibdeps; the X platform plugin comes with libqt6gui6): the fonts and
# Qt's Spanish; and what it uses where present: the voice and the desktop's opener. The program
# goes in stripped; the release package comes from a Release build (the `paquete` preset).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortavel)
set(CPACK_PACKAGE_VENDOR "${ORTAVEL_AUTOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lector de las obras completas del poeta Ortavel")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Las noventa y cinco rimas, las dieciséis leyendas y las nueve cartas de
Ortavel, poeta español del siglo XIX, con su álbum de fotografías, cinco
páginas de documentación y los créditos. Un menú pequeño abre cada sección
en una ventana propia, dibujada como la página de un libro; se puede buscar
en toda la obra, guardar rimas favoritas y marcas de lectura, copiar los
textos y oírlos leer en voz alta.")
set(CPACK_PACKAGE_CONTACT "${ORTAVEL_AUTOR} <${ORTAVEL_CORREO}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ORTAVEL_WEB}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORTAVEL_REVISION_DEBIAN})
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-comic-neue, fonts-ebgaramond, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, xdg-utils")
# Checked when the package is made: a build with the sanitizers makes none.
set(CPACK_ORTAVEL_TIPO "${CMAKE_BUILD_TYPE}")
set(CPACK_ORTAVEL_OPCIONES "${CMAKE_CXX_FLAGS}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/paquete.cmake)
include(CPack)
