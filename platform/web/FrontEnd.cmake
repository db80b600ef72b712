# The browser front end: the same form, figure, drawing and canvas, on DOM
# controls and an HTML canvas, built to WebAssembly as static files in site/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
option(LUMIGRAM_WASM_SIMD "Let the compiler use WebAssembly SIMD" ON)
# The site carries the program built both ways, for browsers without SIMD.
option(LUMIGRAM_WASM_WITHOUT_SIMD_TOO "Build the program without SIMD too, into the same site" ON)
if(LUMIGRAM_WASM_SIMD)
    add_compile_options(-msimd128)
endif()
set(LUMIGRAM_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(LUMIGRAM_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# The form's target, given its sources: the component table is derived from
# the form resource.
include(${CMAKE_CURRENT_LIST_DIR}/ComponentTable.cmake)
function(lumigram_front_end_form target)
    lumigram_component_table(${target})
endfunction()

# The app's icons for installing, rendered from the project's SVG at build
# time as the desktop's are: 192 and 512 pixels, a maskable one whose picture
# lies inside the circle a launcher may cut it to (of 80 % of the side: a
# square of 288 of 512 fits), and the one a home screen of iOS takes.
function(lumigram_web_icons site_target)
    find_program(LUMIGRAM_RSVG_CONVERT rsvg-convert)
    if(NOT LUMIGRAM_RSVG_CONVERT)
        message(FATAL_ERROR "rsvg-convert not found (Debian: librsvg2-bin, which "
                            "scripts/install-deps.sh web installs): the site's icons need it")
    endif()
    set(svg ${PROJECT_SOURCE_DIR}/resources/icons/lumigram.svg)
    set(dir ${LUMIGRAM_SITE_DIR}/icons)
    # Name, page side, picture side.
    set(icons "lumigram-192:192:192" "lumigram-512:512:512" "lumigram-maskable-512:512:288"
        "apple-touch-icon:180:180")
    set(pngs)
    foreach(icon ${icons})
        string(REPLACE ":" ";" parts ${icon})
        list(GET parts 0 name)
        list(GET parts 1 page)
        list(GET parts 2 side)
        math(EXPR margin "(${page} - ${side}) / 2")
        add_custom_command(OUTPUT ${dir}/${name}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${LUMIGRAM_RSVG_CONVERT} --width ${side} --height ${side}
                    --page-width ${page} --page-height ${page} --left ${margin} --top ${margin}
                    --background-color black --output ${dir}/${name}.png ${svg}
            DEPENDS ${svg}
            COMMENT "Rendering the site's ${name} icon"
            VERBATIM)
        list(APPEND pngs ${dir}/${name}.png)
    endforeach()
    add_custom_target(${site_target}_icons DEPENDS ${pngs})
    add_dependencies(${site_target} ${site_target}_icons)
endfunction()

# The program's target: a script and its WebAssembly module in site/, beside
# the page, its glyphs and the icon.
function(lumigram_front_end_program target)
    set(scripts ${LUMIGRAM_WEB_DIR}/clock.js ${LUMIGRAM_WEB_DIR}/viewport.js
        ${LUMIGRAM_WEB_DIR}/ring.js ${LUMIGRAM_WEB_DIR}/dom.js)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LUMIGRAM_SITE_DIR}
        SUFFIX ".js" LINK_DEPENDS "${scripts}")
    if(NOT LUMIGRAM_WASM_SIMD)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME ${target}-nosimd)
    endif()
    # One option each, so that none is taken for a repeat of another.
    set(pre_js ${scripts})
    list(TRANSFORM pre_js PREPEND "SHELL:--pre-js ")
    target_link_options(${target} PRIVATE ${pre_js}
        "-sEXPORTED_FUNCTIONS=_main,_lumigram_viewport,_lumigram_largest_side,_lumigram_least_scale,_lumigram_pointer_event,_lumigram_wheel,_lumigram_focus,_lumigram_click,_lumigram_tick,_lumigram_paint_cycle,_lumigram_busy,_lumigram_key_event,_lumigram_menu_pick,_lumigram_recording_buffer,_lumigram_seekable_recording,_lumigram_seekable_recording_data,_lumigram_recording_done,_lumigram_full_screen"
        -sEXPORTED_RUNTIME_METHODS=ccall
        -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
        -sFILESYSTEM=0)
    file(GLOB glyphs ${PROJECT_SOURCE_DIR}/resources/glyphs/*.svg)
    add_custom_target(${target}_site ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMIGRAM_SITE_DIR}/glyphs ${LUMIGRAM_SITE_DIR}/icons
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LUMIGRAM_WEB_DIR}/index.html
                ${LUMIGRAM_WEB_DIR}/page.css ${LUMIGRAM_WEB_DIR}/program.js ${LUMIGRAM_WEB_DIR}/start.js
                ${LUMIGRAM_WEB_DIR}/manifest.webmanifest ${LUMIGRAM_SITE_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${glyphs} ${LUMIGRAM_SITE_DIR}/glyphs
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/resources/icons/lumigram.svg ${LUMIGRAM_SITE_DIR}/icons
        COMMENT "Page, glyphs and icon in site/" VERBATIM)
    lumigram_web_icons(${target}_site)
    if(LUMIGRAM_WASM_SIMD AND LUMIGRAM_WASM_WITHOUT_SIMD_TOO)
        lumigram_without_simd(${target})
    endif()
    # Last, as it lists every file of the site.
    add_custom_target(${target}_offline ALL
        COMMAND ${Python3_EXECUTABLE} ${LUMIGRAM_WEB_DIR}/offline.py ${LUMIGRAM_WEB_DIR}/sw.js ${LUMIGRAM_SITE_DIR}
        COMMENT "Service worker of the site" VERBATIM)
    add_dependencies(${target}_offline ${target} ${target}_site)
    if(TARGET ${target}_without_simd)
        add_dependencies(${target}_offline ${target}_without_simd)
    endif()
endfunction()

# The same program built without SIMD in a build folder of its own, its
# script and module copied beside the others.
function(lumigram_without_simd target)
    include(ExternalProject)
    set(build ${PROJECT_BINARY_DIR}/without-simd)
    ExternalProject_Add(${target}_without_simd
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${build}
        CMAKE_GENERATOR ${CMAKE_GENERATOR}
        CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
                   -DLUMIGRAM_FRONT_END=web -DLUMIGRAM_WASM_SIMD=OFF -DLUMIGRAM_WASM_WITHOUT_SIMD_TOO=OFF
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${build} --target ${target}
        INSTALL_COMMAND ${CMAKE_COMMAND} -E copy_if_different ${build}/site/${target}-nosimd.js
                        ${build}/site/${target}-nosimd.wasm ${LUMIGRAM_SITE_DIR}
        BUILD_ALWAYS ON
        USES_TERMINAL_BUILD ON)
endfunction()
