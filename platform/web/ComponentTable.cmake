# The browser front end's component table, ui_ComboUnit.h: derived from the
# form resource at every change of it, for every build of the form on the
# page's controls (the browser's, and the headless one of the desktop tests).
function(lumigram_component_table target)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ui_header.py)
    set(ui ${PROJECT_SOURCE_DIR}/ComboUnit/ComboUnit.ui)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/ui)
    add_custom_command(OUTPUT ${out}/ui_ComboUnit.h
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
        COMMAND ${Python3_EXECUTABLE} ${script} ${ui} ${out}/ui_ComboUnit.h
        DEPENDS ${ui} ${script}
        COMMENT "Component table from ComboUnit.ui")
    target_sources(${target} PRIVATE ${out}/ui_ComboUnit.h)
    target_include_directories(${target} PUBLIC ${out})
endfunction()
