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

install(TARGETS ortavel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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

# `cpack -G DEB`: the Debian package, with what the program needs at run time beside the
# libraries it links (found by dpkg-shlibdeps; the X platform plugin comes with libqt6gui6): the
# fonts and Qt's Spanish.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortavel)
set(CPACK_PACKAGE_VENDOR "Obras de Ortavel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lector de las obras completas del poeta Ortavel")
set(CPACK_PACKAGE_DESCRIPTION
    "Las noventa y cinco rimas, las dieciséis leyendas y las nueve cartas de Ortavel, poeta español del siglo XIX, con su álbum de fotografías, la documentación y los créditos.")
set(CPACK_PACKAGE_CONTACT "${ORTAVEL_CORREO}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ORTAVEL_WEB}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-comic-neue, fonts-ebgaramond, fonts-liberation2, fonts-dejavu-core")
include(CPack)
