# Configures the web preset when it is not yet, then builds it.
if(NOT EXISTS ${SOURCE_DIR}/build/web/CMakeCache.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} --preset web WORKING_DIRECTORY ${SOURCE_DIR}
        RESULT_VARIABLE configured)
    if(NOT configured EQUAL 0)
        message(FATAL_ERROR "cmake --preset web failed")
    endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset web -j 4 WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "cmake --build --preset web failed")
endif()
