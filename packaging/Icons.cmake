# The application icon in the hicolor theme: the SVG as it is, and PNGs of
# the fixed sizes rendered from it at build time for desktops that do not
# scale SVG icons.
set(LUMIGRAM_ICON_SOURCE ${PROJECT_SOURCE_DIR}/resources/icons/lumigram.svg)
set(LUMIGRAM_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${LUMIGRAM_ICON_SOURCE}
        DESTINATION ${LUMIGRAM_ICON_DIR}/scalable/apps
        RENAME ${LUMIGRAM_APP_ID}.svg)

find_program(LUMIGRAM_RSVG_CONVERT rsvg-convert)
if(NOT LUMIGRAM_RSVG_CONVERT)
    # Only installing needs the PNGs, so running the program is no reason to warn.
    message(STATUS "rsvg-convert not found (Debian: librsvg2-bin, which "
                   "scripts/install-deps.sh package installs): only the scalable icon is installed")
    return()
endif()

set(icon_pngs)
foreach(size IN LISTS LUMIGRAM_ICON_SIZES)
    set(dir ${LUMIGRAM_PACKAGING_BINARY_DIR}/icons/${size}x${size})
    set(png ${dir}/${LUMIGRAM_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${LUMIGRAM_RSVG_CONVERT} --width ${size} --height ${size}
                --output ${png} ${LUMIGRAM_ICON_SOURCE}
        DEPENDS ${LUMIGRAM_ICON_SOURCE}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${LUMIGRAM_ICON_DIR}/${size}x${size}/apps)
endforeach()
add_custom_target(lumigram_icons ALL DEPENDS ${icon_pngs})
