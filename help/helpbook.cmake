# The help book shipped beside the program: each page of pages/ is put into
# the frame (page.html.in) that gives every page the same head, style sheet
# and way back to the contents, and the folder "help" is written whole.
#
# Included from the build: adds the target purvexa_help.
# Run with cmake -P (SOURCE, OUT set): builds the folder once.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${SOURCE}/page.html.in" frame)
    file(GLOB pages "${SOURCE}/pages/*.html")
    # Built beside the old folder and put in its place at the end, so a
    # failed build leaves the last good help book and no page of an old one
    # survives its removal from pages/.
    set(work "${OUT}.part")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    foreach(page ${pages})
        get_filename_component(name "${page}" NAME)
        file(READ "${page}" body)
        if(NOT body MATCHES "<h1>([^<]+)</h1>")
            file(REMOVE_RECURSE "${work}")
            message(FATAL_ERROR "The help page ${name} has no <h1> heading to take its title from")
        endif()
        set(title "${CMAKE_MATCH_1}")
        string(REPLACE "@TITLE@" "${title}" html "${frame}")
        string(REPLACE "@BODY@" "${body}" html "${html}")
        file(WRITE "${work}/${name}" "${html}")
    endforeach()
    file(COPY "${SOURCE}/help.css" DESTINATION "${work}")
    file(REMOVE_RECURSE "${OUT}")
    file(RENAME "${work}" "${OUT}")
    return()
endif()

set(_purvexa_help_source "${CMAKE_CURRENT_LIST_DIR}")
if(DEFINED PURVEXA_APP_DIR)
    set(_purvexa_help_out "${PURVEXA_APP_DIR}/help")
else()
    set(_purvexa_help_out "${CMAKE_BINARY_DIR}/app/help")
endif()
file(GLOB _purvexa_help_pages CONFIGURE_DEPENDS "${_purvexa_help_source}/pages/*.html")
set(_purvexa_help_outputs "${_purvexa_help_out}/help.css")
foreach(_purvexa_help_page ${_purvexa_help_pages})
    get_filename_component(_purvexa_help_name "${_purvexa_help_page}" NAME)
    list(APPEND _purvexa_help_outputs "${_purvexa_help_out}/${_purvexa_help_name}")
endforeach()
add_custom_command(
    OUTPUT ${_purvexa_help_outputs}
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${_purvexa_help_source}" "-DOUT=${_purvexa_help_out}"
        -P "${CMAKE_CURRENT_LIST_FILE}"
    DEPENDS ${_purvexa_help_pages} "${_purvexa_help_source}/page.html.in" "${_purvexa_help_source}/help.css"
        "${CMAKE_CURRENT_LIST_FILE}"
    COMMENT "Building the help book"
    VERBATIM)
add_custom_target(purvexa_help ALL DEPENDS ${_purvexa_help_outputs})
