# The help book shipped beside the program: each page of pages/ is put into
# the frame (page.html.in) that gives every page the same head, style sheet
# and way back to the contents, and the folder "help" is written whole. The
# English book is at the top of the folder; each translated book (pages/de,
# pages/fr) becomes a sub-folder of the same name with its own style sheet,
# so that its pages' links work as the English ones do.
#
# Included from the build: adds the target purvexa_help.
# Run with cmake -P (SOURCE, OUT set): builds the folder once.

# Per book: its language (English at the top of the folder, the others in
# the folder of their code), the book's name, the link back to the contents
# (the Help menu's "Contents..." of that language).
set(_purvexa_help_books
    "en|Purvexa Help|Contents"
    "de|Purvexa-Hilfe|Inhalt"
    "fr|Aide de Purvexa|Sommaire")

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${SOURCE}/page.html.in" frame)
    # Built beside the old folder and put in its place at the end, so a
    # failed build leaves the last good help book and no page of an old one
    # survives its removal from pages/.
    set(work "${OUT}.part")
    file(REMOVE_RECURSE "${work}")
    foreach(book ${_purvexa_help_books})
        string(REPLACE "|" ";" book "${book}")
        list(GET book 0 language)
        list(GET book 1 bookName)
        list(GET book 2 contents)
        set(folder "")
        if(NOT language STREQUAL "en")
            set(folder "${language}")
        endif()
        set(from "${SOURCE}/pages")
        set(to "${work}")
        if(folder)
            set(from "${from}/${folder}")
            set(to "${to}/${folder}")
        endif()
        file(MAKE_DIRECTORY "${to}")
        file(GLOB pages "${from}/*.html")
        foreach(page ${pages})
            get_filename_component(name "${page}" NAME)
            file(READ "${page}" body)
            if(NOT body MATCHES "<h1>([^<]+)</h1>")
                file(REMOVE_RECURSE "${work}")
                message(FATAL_ERROR "The help page ${folder}/${name} has no <h1> heading to take its title from")
            endif()
            set(title "${CMAKE_MATCH_1}")
            string(REPLACE "@LANGUAGE@" "${language}" html "${frame}")
            string(REPLACE "@BOOK@" "${bookName}" html "${html}")
            string(REPLACE "@CONTENTS@" "${contents}" html "${html}")
            string(REPLACE "@TITLE@" "${title}" html "${html}")
            string(REPLACE "@BODY@" "${body}" html "${html}")
            file(WRITE "${to}/${name}" "${html}")
        endforeach()
        file(COPY "${SOURCE}/help.css" DESTINATION "${to}")
    endforeach()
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
set(_purvexa_help_pages)
set(_purvexa_help_outputs)
foreach(_purvexa_help_book ${_purvexa_help_books})
    string(REPLACE "|" ";" _purvexa_help_book "${_purvexa_help_book}")
    list(GET _purvexa_help_book 0 _purvexa_help_folder)
    if(_purvexa_help_folder STREQUAL "en")
        set(_purvexa_help_folder "")
    endif()
    set(_purvexa_help_from "${_purvexa_help_source}/pages")
    set(_purvexa_help_to "${_purvexa_help_out}")
    if(_purvexa_help_folder)
        string(APPEND _purvexa_help_from "/${_purvexa_help_folder}")
        string(APPEND _purvexa_help_to "/${_purvexa_help_folder}")
    endif()
    file(GLOB _purvexa_help_book_pages CONFIGURE_DEPENDS "${_purvexa_help_from}/*.html")
    list(APPEND _purvexa_help_pages ${_purvexa_help_book_pages})
    list(APPEND _purvexa_help_outputs "${_purvexa_help_to}/help.css")
    foreach(_purvexa_help_page ${_purvexa_help_book_pages})
        get_filename_component(_purvexa_help_name "${_purvexa_help_page}" NAME)
        list(APPEND _purvexa_help_outputs "${_purvexa_help_to}/${_purvexa_help_name}")
    endforeach()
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
