# Icons and translations are found by pattern, so adding one never touches a shared list.

find_package(Qt5 REQUIRED COMPONENTS LinguistTools)

# glyphora_compile_resources(output PREFIX /p FILES file... [BASE folder] [OPTIONS rcc-option...]):
# runs rcc. Each file is known as the prefix plus its path below BASE (the current source folder).
function(glyphora_compile_resources output)
    cmake_parse_arguments(arg "" "PREFIX;BASE" "FILES;OPTIONS" ${ARGN})
    if(NOT arg_BASE)
        set(arg_BASE ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(entries "")
    foreach(path IN LISTS arg_FILES)
        file(RELATIVE_PATH alias ${arg_BASE} ${path})
        string(APPEND entries "<file alias=\"${alias}\">${path}</file>\n")
    endforeach()
    cmake_path(GET output STEM name)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"${arg_PREFIX}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${output} DEPENDS ${list} ${arg_FILES} VERBATIM
        COMMAND Qt5::rcc --name ${name} ${arg_OPTIONS} --output ${output} ${list})
endfunction()

# glyphora_compile_translations(output folder language): merges the folder's <area>_<language>.ts files.
function(glyphora_compile_translations output folder language)
    file(GLOB catalogues CONFIGURE_DEPENDS ${folder}/*_${language}.ts)
    add_custom_command(OUTPUT ${output} DEPENDS ${catalogues} VERBATIM
        COMMAND Qt5::lrelease -silent ${catalogues} -qm ${output})
endfunction()
