# Gives a target Qt, the precompiled headers and a symbol visibility (hidden or default).
function(glyphora_use_qt target visibility)
    target_link_libraries(${target} PUBLIC glyphora_qt)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET ${visibility})
    target_precompile_headers(${target} REUSE_FROM glyphora_pch_${visibility})
endfunction()

# The same for a target of the stand-in, which also sees the stand-in's own headers.
function(glyphora_standin_target target)
    glyphora_use_qt(${target} default)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/standin)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(glyphora_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Each folder is an object library of its own, so that a changed header re-runs moc for that folder only.
function(_glyphora_folder_objects owner out_target)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} target)
    add_library(${target} OBJECT ${ARGN})
    target_sources(${owner} PRIVATE $<TARGET_OBJECTS:${target}>)
    set(${out_target} ${target} PARENT_SCOPE)
endfunction()

# glyphora_addon_sources(file...): the current folder's share of the add-on.
function(glyphora_addon_sources)
    _glyphora_folder_objects(glyphora_core target ${ARGN})
    glyphora_use_qt(${target} hidden)
endfunction()

# glyphora_host_sources(file... [LIBRARIES library...]): the current folder's share of libvhost.so.
# A file in standin/host/<library>/ (or below) brings in the header of the same name in
# src/foundation/host/<library>/, so that moc sees it.
function(glyphora_host_sources)
    cmake_parse_arguments(arg "" "" LIBRARIES ${ARGN})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/standin/host ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" library ${folder})
    set(sources ${arg_UNPARSED_ARGUMENTS})
    foreach(source IN LISTS arg_UNPARSED_ARGUMENTS)
        cmake_path(GET source STEM name)
        set(header ${CMAKE_SOURCE_DIR}/src/foundation/host/${library}/${name}.h)
        if(EXISTS ${header})
            list(APPEND sources ${header})
        endif()
    endforeach()
    _glyphora_folder_objects(vhost target ${sources})
    glyphora_standin_target(${target})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    target_link_libraries(vhost PRIVATE ${arg_LIBRARIES})
endfunction()

# glyphora_add_host_plugin(name file... [LIBRARIES library...]): a host library that is loaded at run time,
# built as addons/<name>/lib<name>.so.
function(glyphora_add_host_plugin name)
    cmake_parse_arguments(arg "" "" LIBRARIES ${ARGN})
    add_library(${name} MODULE ${arg_UNPARSED_ARGUMENTS})
    glyphora_standin_target(${name})
    target_link_libraries(${name} PRIVATE vhost ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${GLYPHORA_ADDONS_DIR}/${name})
    add_dependencies(glyphora_runtime ${name})
endfunction()

# Everything that a running host looks for on disk: run-time libraries, resources and the font service.
add_custom_target(glyphora_runtime ALL)

# glyphora_add_test(name file... [LIBRARIES library...]): a Qt Test program that links the add-on's code and
# runs without a display. Its label is the name of its folder below tests/.
function(glyphora_add_test name)
    cmake_parse_arguments(arg "" "" LIBRARIES ${ARGN})
    glyphora_test_program(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE glyphora_core ${arg_LIBRARIES})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" label ${folder})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# Test programs lie in bin/ like the workbench, so that the host finds its libraries in the same way.
function(glyphora_test_program name)
    add_executable(${name} ${ARGN})
    glyphora_standin_target(${name})
    target_link_libraries(${name} PRIVATE glyphora_testsupport)
    add_dependencies(${name} glyphora_runtime)
endfunction()

# glyphora_add_journey(name file... LABELS label...): a test program that drives the workbench with the add-on
# loaded, as tests/support/journey/journey.h describes. The labels name what it exercises.
function(glyphora_add_journey name)
    cmake_parse_arguments(arg "" "" "LABELS;LIBRARIES" ${ARGN})
    glyphora_test_program(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE glyphora_journey ${arg_LIBRARIES})
    add_dependencies(${name} glyphora)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "journeys;${arg_LABELS}" TIMEOUT 1800)
endfunction()
