# The program is built in layers, each a static library:
#
#   engine   src/<subsystem>/          records, rules, SQL, files, documents as data
#                                      (Qt Core, Gui, Sql, Network; never Qt Widgets)
#   forms    src/<subsystem>/forms/    dialogs, views and the subsystem's commands
#                                      (its engine, the forms below it, Qt Widgets)
#   window   src/mainwindow/           the frame that binds every subsystem's commands
#
# An engine does not link Qt Widgets, so a widget header does not even compile
# there. Every library sees the whole of src/ and static libraries resolve
# only at the final link, so each library's sources are also checked at build
# time (CheckLayers.cmake) for includes that point the wrong way: a subsystem
# ranked above (or beside) the library's own, a widget module's header, a
# forms/ header from an engine. Each include is taken as the file it names
# (beside the including file, or below src/), whatever "../" it holds.
# Adding a file needs no CMake edit: every file below the folder belongs to
# its library.

set(PURVEXA_LAYER_CHECK "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake")

# The headers of the widget modules, by name, for the engine check: the class
# headers (QDialog) and the files behind them (qdialog.h).
set(purvexa_widget_headers "")
foreach(module Widgets PrintSupport Charts)
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir ${dirs})
        if(dir MATCHES "/Qt${module}$" AND IS_DIRECTORY "${dir}")
            file(GLOB headers RELATIVE "${dir}" "${dir}/Q*" "${dir}/q*.h")
            list(APPEND purvexa_widget_headers ${headers})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES purvexa_widget_headers)
string(REPLACE ";" "\n" purvexa_widget_headers_text "${purvexa_widget_headers}")
file(WRITE "${CMAKE_BINARY_DIR}/widget_headers.txt" "${purvexa_widget_headers_text}")

# Adds the build-time layer check of a library's sources (kind: engine,
# forms or window; subsystem: the folder's name under src/).
function(purvexa_layer_check name kind subsystem srcs)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_checked_sources.txt")
    string(REPLACE ";" "\n" listing "${srcs}")
    file(WRITE "${list_file}" "${listing}")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}_layers.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DKIND=${kind} -DSUBSYSTEM=${subsystem} -DLIBRARY=${name} -DSOURCES=${list_file}
            -DWIDGET_HEADERS=${CMAKE_BINARY_DIR}/widget_headers.txt -DSOURCE_ROOT=${CMAKE_SOURCE_DIR}
            -DSTAMP=${stamp} -P "${PURVEXA_LAYER_CHECK}"
        DEPENDS ${srcs} "${PURVEXA_LAYER_CHECK}" "${list_file}"
        COMMENT "Checking the layers of ${name}" VERBATIM)
    add_custom_target(${name}_layers DEPENDS "${stamp}")
    add_dependencies(${name} ${name}_layers)
endfunction()

# The sources of a folder as a static library. Files came or went: moc must
# look at the folder again. Its build step only watches the files it already
# knows, so its stamp is removed.
function(purvexa_add_static name srcs)
    add_library(${name} STATIC ${srcs})
    string(REPLACE ";" "\n" listing "${srcs}")
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt")
    set(previous "")
    if(EXISTS "${list_file}")
        file(READ "${list_file}" previous)
    endif()
    if(NOT previous STREQUAL listing)
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
        file(WRITE "${list_file}" "${listing}")
    endif()
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# purvexa_engine(<name> <folder> [DEPS ...]): the engine of a subsystem, every
# source below the folder but its forms/.
function(purvexa_engine name folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
    list(FILTER srcs EXCLUDE REGEX "/forms/")
    if(NOT srcs)
        # A subsystem whose engine is still to come: its forms build on the ones below.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS} Qt6::Core Qt6::Gui Qt6::Sql Qt6::Network)
        return()
    endif()
    purvexa_add_static(${name} "${srcs}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Core Qt6::Gui Qt6::Sql Qt6::Network)
    get_filename_component(subsystem "${folder}" NAME)
    purvexa_layer_check(${name} engine ${subsystem} "${srcs}")
endfunction()

# purvexa_forms(<name> <folder> [DEPS ...]): the windows of a subsystem, every
# source in its forms/ folder.
function(purvexa_forms name folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${folder}/forms/*.cpp" "${folder}/forms/*.h" "${folder}/forms/*.qrc")
    purvexa_add_static(${name} "${srcs}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Widgets Qt6::PrintSupport)
    get_filename_component(subsystem "${folder}" NAME)
    purvexa_layer_check(${name} forms ${subsystem} "${srcs}")
endfunction()

# purvexa_window(<name> <folder> [DEPS ...]): the main window on top of all.
function(purvexa_window name folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    purvexa_add_static(${name} "${srcs}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Widgets Qt6::PrintSupport)
    get_filename_component(subsystem "${folder}" NAME)
    purvexa_layer_check(${name} window ${subsystem} "${srcs}")
endfunction()

# purvexa_tests(<folder> <libs...>): one QtTest executable per tst_*.cpp,
# each run headless in a HOME of its own. Engine tests link engines only, so
# their QTEST_MAIN makes a QGuiApplication and a widget cannot slip in.
function(purvexa_tests folder)
    file(GLOB tests CONFIGURE_DEPENDS "${folder}/tst_*.cpp")
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${folder}")
    string(REPLACE "/" "_" prefix "${rel}")
    foreach(src ${tests})
        get_filename_component(base "${src}" NAME_WE)
        set(target "${prefix}_${base}")
        add_executable(${target} ${src})
        target_link_libraries(${target} PRIVATE ${ARGN} Qt6::Test)
        target_compile_options(${target} PRIVATE -Wall -Wextra)
        # Tests find shipped files where the program does: beside the executable
        # (the target purvexa_shipped_files of app/ puts them there).
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PURVEXA_APP_DIR}")
        add_dependencies(${target} purvexa_shipped_files)
        add_test(NAME ${target}
            COMMAND "${CMAKE_SOURCE_DIR}/tests/run-isolated.sh" $<TARGET_FILE:${target}>)
        set_tests_properties(${target} PROPERTIES TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;PURVEXA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    endforeach()
endfunction()
