# The desktop front end: Qt Widgets, with the form's resource compiled by uic.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)
add_subdirectory(resources)

# The form's target, given its sources: the resource through uic, the glyphs
# and icon compiled in.
function(lumigram_front_end_form target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/ComboUnit/ComboUnit.ui)
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/ComboUnit)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
    target_link_libraries(${target} PUBLIC lumigram_resources)
endfunction()

# The program's target: a desktop executable, installed.
function(lumigram_front_end_program target)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON MACOSX_BUNDLE ON)
    install(TARGETS ${target} RUNTIME DESTINATION bin BUNDLE DESTINATION .)
endfunction()
