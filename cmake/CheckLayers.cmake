# Fails the build when a library's source includes what its layer must not.
# The subsystems are ranked from the bottom up:
#
#   platform 0 < core 1 < reference 2 < orders 3 < documents 4
#   < maintenance 5, exchange 5 < mainwindow 6
#
# A library may include its own subsystem and the subsystems ranked below it;
# never one ranked above it, nor another of the same rank. Besides:
#   engine  never a header of Qt Widgets, Print Support or Charts (by its
#           module folder or by its bare name, QDialog or qdialog.h), and
#           never a forms/ header (not even of a lower subsystem)
# An include is ranked by the file it names, found as the compiler finds it,
# not by the first folder of its text: "../mainwindow/x.h" and
# "reference/../orders/x.h" are what they reach.
# Run by the build (see Purvexa.cmake) with KIND (engine, forms or window),
# SUBSYSTEM, LIBRARY, SOURCES (a file listing the sources), WIDGET_HEADERS (a
# file listing the widget modules' header names), SOURCE_ROOT and STAMP; the
# layer test runs it on sources of its own without STAMP.

set(ranks platform 0 core 1 reference 2 orders 3 documents 4 maintenance 5 exchange 5 mainwindow 6)

# The rank of subsystem name into out; empty when name is no subsystem.
function(purvexa_rank name out)
    list(FIND ranks "${name}" at)
    if(at EQUAL -1)
        set(${out} "" PARENT_SCOPE)
    else()
        math(EXPR next "${at} + 1")
        list(GET ranks ${next} rank)
        set(${out} "${rank}" PARENT_SCOPE)
    endif()
endfunction()

purvexa_rank("${SUBSYSTEM}" own_rank)
if(own_rank STREQUAL "")
    message(FATAL_ERROR "${LIBRARY}: '${SUBSYSTEM}' is not a subsystem of the layer order")
endif()

file(STRINGS "${SOURCES}" sources)
set(widget_headers "")
if(DEFINED WIDGET_HEADERS AND EXISTS "${WIDGET_HEADERS}")
    file(STRINGS "${WIDGET_HEADERS}" widget_headers)
endif()

set(include_root "${SOURCE_ROOT}/src")

# The files an include may name, into out: the one the compiler finds first
# (a quoted name is looked for beside the including file, then below src/),
# or, when none is there yet, every one it could come to name. Each path is
# made plain, so that "../" or "reference/../orders/" cannot hide where it
# points.
function(purvexa_included_files src inc quoted out)
    set(candidates "")
    if(IS_ABSOLUTE "${inc}")
        list(APPEND candidates "${inc}")
    else()
        if(quoted)
            get_filename_component(dir "${src}" DIRECTORY)
            list(APPEND candidates "${dir}/${inc}")
        endif()
        list(APPEND candidates "${include_root}/${inc}")
    endif()
    foreach(candidate ${candidates})
        if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
            cmake_path(SET found NORMALIZE "${candidate}")
            set(${out} "${found}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(plain "")
    foreach(candidate ${candidates})
        cmake_path(SET found NORMALIZE "${candidate}")
        list(APPEND plain "${found}")
    endforeach()
    set(${out} "${plain}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(src ${sources})
    if(NOT EXISTS "${src}")
        continue()
    endif()
    file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${src}")
    file(STRINGS "${src}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        if(line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            set(inc "${CMAKE_MATCH_2}")
            string(COMPARE EQUAL "${CMAKE_MATCH_1}" "\"" quoted)
        else()
            continue()
        endif()
        purvexa_included_files("${src}" "${inc}" ${quoted} files)
        set(ours FALSE)
        foreach(file ${files})
            file(RELATIVE_PATH rel "${include_root}" "${file}")
            if(rel MATCHES "^\\.\\./" OR IS_ABSOLUTE "${rel}")
                continue()
            endif()
            if(EXISTS "${file}")
                set(ours TRUE)
            endif()
            set(named "${inc}")
            if(NOT rel STREQUAL inc)
                set(named "${inc} (src/${rel})")
            endif()
            if(rel MATCHES "^([^/]+)/")
                set(target "${CMAKE_MATCH_1}")
                purvexa_rank("${target}" target_rank)
                if(NOT target_rank STREQUAL "" AND NOT target STREQUAL SUBSYSTEM)
                    if(target_rank GREATER own_rank)
                        list(APPEND faults "${shown}: includes ${named}: ${SUBSYSTEM} sits below ${target}, which uses it, never the reverse: move the code, or pass a small interface in from above")
                    elseif(target_rank EQUAL own_rank)
                        list(APPEND faults "${shown}: includes ${named}: ${SUBSYSTEM} and ${target} stand side by side and do not use each other")
                    endif()
                endif()
            endif()
            if(KIND STREQUAL "engine" AND rel MATCHES "(^|/)forms/")
                list(APPEND faults "${shown}: includes ${named}: an engine never includes windows: pass what it needs through an interface")
            endif()
        endforeach()
        if(KIND STREQUAL "engine")
            cmake_path(SET plain NORMALIZE "${inc}")
            if(inc MATCHES "(^|/)forms/")
                list(APPEND faults "${shown}: includes ${inc}: an engine never includes windows: pass what it needs through an interface")
            endif()
            if(plain MATCHES "(^|/)Qt(Widgets|PrintSupport|Charts)(/|$)")
                list(APPEND faults "${shown}: includes ${inc}: engine code never uses Qt Widgets: move it to a forms/ folder")
            elseif(NOT ours AND NOT plain MATCHES "/")
                # A bare name finds a widget module's header as well when its
                # folder is on the include path.
                list(FIND widget_headers "${plain}" at)
                if(NOT at EQUAL -1)
                    list(APPEND faults "${shown}: includes the widget header <${inc}>: engine code never uses Qt Widgets: move it to a forms/ folder")
                endif()
            endif()
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES faults)

if(faults)
    string(REPLACE ";" "\n  " text "${faults}")
    message(FATAL_ERROR "${LIBRARY} breaks its layer:\n  ${text}")
endif()
if(DEFINED STAMP)
    file(TOUCH "${STAMP}")
endif()
