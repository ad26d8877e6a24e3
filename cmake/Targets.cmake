# What all of Quor's targets have in common.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra $<$<BOOL:${QUOR_WARNINGS_AS_ERRORS}>:-Werror>)
add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_TO_ASCII QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(QUOR_SANITIZERS)
    add_compile_options(-fsanitize=${QUOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUOR_SANITIZERS})
endif()

# One folder of src/ as the static library quor_<name>. USES names all that it may call.
function(quor_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(quor_${name} STATIC ${arg_SOURCES})
    set_target_properties(quor_${name} PROPERTIES AUTOMOC ON)
    target_include_directories(quor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quor_${name} PUBLIC ${arg_USES})
endfunction()

# Compiles window descriptions into a target, each as ":/forms/<file name>".
function(quor_add_forms target)
    foreach(form IN LISTS ARGN)
        cmake_path(GET form FILENAME alias)
        set_source_files_properties(${form} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    qt_add_resources(${target} ${target}_forms PREFIX /forms FILES ${ARGN})
endfunction()

# Compiles files from the calling folder's art/ into a target: art/bitmaps/X.xpm becomes ":/bitmaps/X.xpm".
function(quor_add_art target)
    list(TRANSFORM ARGN PREPEND art/ OUTPUT_VARIABLE files)
    qt_add_resources(${target} ${target}_art PREFIX / BASE art FILES ${files})
endfunction()
