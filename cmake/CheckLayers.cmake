# Fails the build when a library's source includes what its layer must not:
#   engine  a header of Qt Widgets, Print Support or Charts; a forms/ header;
#           the main window
#   forms   the main window
# Run by the build (see Purvexa.cmake) with KIND, LIBRARY, SOURCES (a file
# listing the sources), WIDGET_HEADERS (a file listing the widget modules'
# header names), SOURCE_ROOT and STAMP.

file(STRINGS "${SOURCES}" sources)
file(STRINGS "${WIDGET_HEADERS}" widget_headers)

set(faults "")
foreach(src ${sources})
    if(NOT EXISTS "${src}")
        continue()
    endif()
    file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${src}")
    file(STRINGS "${src}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
            set(inc "${CMAKE_MATCH_1}")
        else()
            continue()
        endif()
        if(inc MATCHES "^mainwindow/" AND NOT KIND STREQUAL "window")
            list(APPEND faults "${shown}: includes the main window (${inc}): the main window uses the subsystems, never the reverse")
        endif()
        if(KIND STREQUAL "engine")
            if(inc MATCHES "^Qt(Widgets|PrintSupport|Charts)(/|$)")
                list(APPEND faults "${shown}: includes ${inc}: engine code never uses Qt Widgets: move it to a forms/ folder")
            elseif(inc MATCHES "^Q[A-Za-z0-9]+$")
                list(FIND widget_headers "${inc}" at)
                if(NOT at EQUAL -1)
                    list(APPEND faults "${shown}: includes the widget header <${inc}>: engine code never uses Qt Widgets: move it to a forms/ folder")
                endif()
            endif()
            if(inc MATCHES "(^|/)forms/")
                list(APPEND faults "${shown}: includes ${inc}: an engine never includes its windows: pass what it needs through an interface")
            endif()
        endif()
    endforeach()
endforeach()

if(faults)
    string(REPLACE ";" "\n  " text "${faults}")
    message(FATAL_ERROR "${LIBRARY} breaks its layer:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
