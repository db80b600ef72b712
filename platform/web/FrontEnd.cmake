# The browser front end: the same form, figure, drawing and canvas, on DOM
# controls and an HTML canvas, built to WebAssembly as static files in site/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
option(LUMIGRAM_WASM_SIMD "Let the compiler use WebAssembly SIMD" ON)
if(LUMIGRAM_WASM_SIMD)
    add_compile_options(-msimd128)
endif()
set(LUMIGRAM_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(LUMIGRAM_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# The form's target, given its sources: the component table is derived from
# the form resource at every change of it.
function(lumigram_front_end_form target)
    set(ui ${PROJECT_SOURCE_DIR}/ComboUnit/ComboUnit.ui)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/ui)
    add_custom_command(OUTPUT ${out}/ui_ComboUnit.h
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
        COMMAND ${Python3_EXECUTABLE} ${LUMIGRAM_WEB_DIR}/ui_header.py ${ui} ${out}/ui_ComboUnit.h
        DEPENDS ${ui} ${LUMIGRAM_WEB_DIR}/ui_header.py
        COMMENT "Component table from ComboUnit.ui")
    target_sources(${target} PRIVATE ${out}/ui_ComboUnit.h)
    target_include_directories(${target} PUBLIC ${out})
endfunction()

# The program's target: a script and its WebAssembly module in site/, beside
# the page, its glyphs and the icon.
function(lumigram_front_end_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LUMIGRAM_SITE_DIR}
        SUFFIX ".js" LINK_DEPENDS ${LUMIGRAM_WEB_DIR}/dom.js)
    target_link_options(${target} PRIVATE
        --pre-js ${LUMIGRAM_WEB_DIR}/dom.js
        "-sEXPORTED_FUNCTIONS=_main,_lumigram_viewport,_lumigram_mouse_down,_lumigram_click,_lumigram_tick,_lumigram_paint_cycle,_lumigram_busy,_lumigram_key,_lumigram_press,_lumigram_focus_step,_lumigram_page_arrow"
        -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
        -sFILESYSTEM=0)
    file(GLOB glyphs ${PROJECT_SOURCE_DIR}/resources/glyphs/*.svg)
    add_custom_target(${target}_site ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMIGRAM_SITE_DIR}/glyphs ${LUMIGRAM_SITE_DIR}/icons
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LUMIGRAM_WEB_DIR}/index.html ${LUMIGRAM_SITE_DIR}/index.html
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${glyphs} ${LUMIGRAM_SITE_DIR}/glyphs
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/resources/icons/lumigram.svg ${LUMIGRAM_SITE_DIR}/icons
        COMMENT "Page, glyphs and icon in site/" VERBATIM)
endfunction()
