# Installs the build in BUILD_DIR under a fresh PREFIX of one's own, as
# `cmake --install build/release --prefix ~/.local` does right after the
# build, and starts the installed program there.
# Arguments: BUILD_DIR, PREFIX, VERSION.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install --prefix ${PREFIX} failed: ${result}")
endif()
set(missing)
foreach(path bin/lumigram libexec/xscreensaver/lumigram-saver share/man/man1/lumigram.1.gz)
    if(NOT EXISTS ${PREFIX}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "the install under ${PREFIX} lacks ${missing}")
endif()
execute_process(COMMAND ${PREFIX}/bin/lumigram --version OUTPUT_VARIABLE said
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT said STREQUAL "lumigram ${VERSION}\n")
    message(FATAL_ERROR "the installed program says '${said}' (status ${result})")
endif()
