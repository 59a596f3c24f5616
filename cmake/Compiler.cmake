set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(GLYPHORA_ADDONS_DIR ${CMAKE_BINARY_DIR}/addons)

# Without a build type the build is quick: no optimisation, and line numbers for back-traces.
add_compile_options(-Wall -Wextra -fPIC -g1)

if(GLYPHORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    add_link_options(LINKER:--no-undefined)
endif()
# Symbols are bound as a library loads, not at their first call: a first use, such as a user's first opening
# of the font box, pays nothing for them, and the tables are read-only from then on.
add_link_options(LINKER:-z,relro LINKER:-z,now)

# What every target is compiled with. The add-on may use nothing beyond it.
add_library(glyphora_qt INTERFACE)
target_link_libraries(glyphora_qt INTERFACE Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Svg PkgConfig::JsonCpp)
target_include_directories(glyphora_qt INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(glyphora_qt INTERFACE GLYPHORA_VERSION="${PROJECT_VERSION}")

# Qt is precompiled once for each set of flags: glyphora_pch_hidden and glyphora_pch_default.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "// CMake wants a source file in every target.\n")
foreach(visibility hidden default)
    add_library(glyphora_pch_${visibility} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(glyphora_pch_${visibility} PRIVATE glyphora_qt)
    target_precompile_headers(glyphora_pch_${visibility} PRIVATE
        <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <functional> <memory> <optional>)
    set_target_properties(glyphora_pch_${visibility} PROPERTIES CXX_VISIBILITY_PRESET ${visibility} AUTOMOC OFF)
endforeach()
