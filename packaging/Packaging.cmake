# Installs the program as a desktop application (desktop entry, themed icons,
# AppStream data, manual page, Debian documentation) and sets up CPack to
# build a Debian package. Desktop entries and the icon theme are a
# freedesktop convention, so other systems get the executable alone.
if(NOT UNIX OR APPLE)
    return()
endif()

include(GNUInstallDirs)

set(LUMIGRAM_APP_ID io.github.wickerfen.lumigram)
set(LUMIGRAM_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LUMIGRAM_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)
set(LUMIGRAM_ICON_SIZES 16 22 24 32 48 64 128 256)
set(LUMIGRAM_SCREENSHOT_BASE
    "https://raw.githubusercontent.com/wickerfen/lumigram/main/docs/screenshots"
    CACHE STRING "Address under which the AppStream data finds the screenshots")

configure_file(${LUMIGRAM_PACKAGING_DIR}/${LUMIGRAM_APP_ID}.metainfo.xml.in
               ${LUMIGRAM_PACKAGING_BINARY_DIR}/${LUMIGRAM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${LUMIGRAM_PACKAGING_DIR}/${LUMIGRAM_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LUMIGRAM_PACKAGING_BINARY_DIR}/${LUMIGRAM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# CMake writes the list of installed files into the build folder last of
# all; after `sudo cmake --install` that list is root's, and a later install
# as yourself could not write it. The folder is yours, so the old list is
# removed first.
install(CODE "file(REMOVE \"${CMAKE_BINARY_DIR}/install_manifest.txt\")")

include(${LUMIGRAM_PACKAGING_DIR}/Icons.cmake)
include(${LUMIGRAM_PACKAGING_DIR}/Docs.cmake)
include(${LUMIGRAM_PACKAGING_DIR}/Deb.cmake)
