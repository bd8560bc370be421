# purvexa_library(<name> <folder> [DEPS ...]): one static library per subsystem
# folder; every .cpp below the folder belongs to it, so adding a file needs no
# CMake edit.
function(purvexa_library name folder)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
        "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
    foreach(ex ${ARG_EXCLUDE})
        list(FILTER srcs EXCLUDE REGEX "/${ex}/")
    endforeach()
    add_library(${name} STATIC ${srcs})
    # Files came or went: moc must look at the folder again. Its build step
    # only watches the files it already knows, so its stamp is removed.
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
    target_link_libraries(${name} PUBLIC ${ARG_DEPS}
        Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::Network)
endfunction()

# purvexa_tests(<folder> <libs...>): one QtTest executable per tst_*.cpp,
# each run headless in a HOME of its own.
function(purvexa_tests folder)
    file(GLOB tests CONFIGURE_DEPENDS "${folder}/tst_*.cpp")
    get_filename_component(sub "${folder}" NAME)
    foreach(src ${tests})
        get_filename_component(base "${src}" NAME_WE)
        set(target "${sub}_${base}")
        add_executable(${target} ${src})
        target_link_libraries(${target} PRIVATE ${ARGN} purvexa_testsupport Qt6::Test)
        target_compile_options(${target} PRIVATE -Wall -Wextra)
        # Tests find shipped files where the program does: beside the executable.
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PURVEXA_APP_DIR}")
        add_test(NAME ${target}
            COMMAND "${CMAKE_SOURCE_DIR}/tests/run-isolated.sh" $<TARGET_FILE:${target}>)
        set_tests_properties(${target} PROPERTIES TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;PURVEXA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    endforeach()
endfunction()
