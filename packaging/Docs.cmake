# The manual page and the documentation a Debian package carries, compressed
# the way Debian policy asks (gzip -9, no name or time stamp inside).
set(LUMIGRAM_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
install(FILES ${LUMIGRAM_PACKAGING_DIR}/copyright DESTINATION ${LUMIGRAM_DOC_DIR})

find_program(LUMIGRAM_GZIP gzip)
if(NOT LUMIGRAM_GZIP)
    message(WARNING "gzip not found: the manual page and the changelog are not installed")
    return()
endif()

# Copies SOURCE to NAME in the build tree, compresses it to NAME.gz and
# installs that into DESTINATION.
function(lumigram_install_gzipped source name destination)
    set(plain ${LUMIGRAM_PACKAGING_BINARY_DIR}/docs/${name})
    add_custom_command(
        OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${LUMIGRAM_GZIP} -9nf ${plain}
        DEPENDS ${source}
        VERBATIM)
    install(FILES ${plain}.gz DESTINATION ${destination})
    set_property(GLOBAL APPEND PROPERTY LUMIGRAM_GZIPPED_DOCS ${plain}.gz)
endfunction()

lumigram_install_gzipped(${LUMIGRAM_PACKAGING_DIR}/lumigram.1 lumigram.1
                         ${CMAKE_INSTALL_MANDIR}/man1)
# The screensaver hack's page, in the section of Debian's other hacks.
if(TARGET lumigram-saver)
    lumigram_install_gzipped(${LUMIGRAM_PACKAGING_DIR}/lumigram-saver.6 lumigram-saver.6
                             ${CMAKE_INSTALL_MANDIR}/man6)
endif()
lumigram_install_gzipped(${LUMIGRAM_PACKAGING_DIR}/changelog.Debian changelog.Debian
                         ${LUMIGRAM_DOC_DIR})
get_property(gzipped_docs GLOBAL PROPERTY LUMIGRAM_GZIPPED_DOCS)
add_custom_target(lumigram_docs ALL DEPENDS ${gzipped_docs})
