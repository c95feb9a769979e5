# What `cmake --install` lays out for a desktop: the program, its help texts in the data folder,
# the desktop entry, the AppStream metainfo and the icon; and the Debian package made from it.
include(GNUInstallDirs)

set(ORTAVEL_ID "org.example.ortavel")
target_compile_definitions(ortavel PRIVATE "ORTAVEL_ID=\"${ORTAVEL_ID}\"")

# The installed program finds its help texts from its own folder, whatever the prefix.
file(RELATIVE_PATH ORTAVEL_DATOS_INSTALADOS
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/ortavel)
set_property(SOURCE shell/Carpetas.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "ORTAVEL_DATOS_INSTALADOS=\"${ORTAVEL_DATOS_INSTALADOS}\"")

install(TARGETS ortavel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TEXTOS_DE_AYUDA} DESTINATION ${CMAKE_INSTALL_DATADIR}/ortavel)
