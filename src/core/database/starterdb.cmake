# The empty database that ships in "Initialisation Files" and is copied into
# the user's data folder on a first start. It is made from schema.sql with
# the sqlite3 command-line tool, so the shipped file and the schema that the
# tests use can never drift apart.
#
# Included from the build: adds the target purvexa_starterdb.
# Run with cmake -P (SQLITE3, SCHEMA, OUT set): builds the file once.

if(CMAKE_SCRIPT_MODE_FILE)
    # Build into a temporary file and rename it, so an interrupted or failed
    # build never leaves a half-made database where the program looks for it.
    set(tmp "${OUT}.tmp")
    file(REMOVE "${tmp}")
    execute_process(
        COMMAND "${SQLITE3}" -bail "${tmp}"
        INPUT_FILE "${SCHEMA}"
        RESULT_VARIABLE rc
        ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        file(REMOVE "${tmp}")
        message(FATAL_ERROR "Could not build the starter database: ${err}")
    endif()
    file(REMOVE "${OUT}")
    file(RENAME "${tmp}" "${OUT}")
    return()
endif()

find_program(SQLITE3_EXECUTABLE sqlite3 REQUIRED)

if(DEFINED PURVEXA_APP_DIR)
    set(_purvexa_starter_dir "${PURVEXA_APP_DIR}/Initialisation Files")
else()
    set(_purvexa_starter_dir "${CMAKE_BINARY_DIR}/app/Initialisation Files")
endif()
set(PURVEXA_STARTER_DB "${_purvexa_starter_dir}/KavelundPurvexa.mdb")
set(_purvexa_schema_sql "${CMAKE_CURRENT_LIST_DIR}/schema.sql")

add_custom_command(
    OUTPUT "${PURVEXA_STARTER_DB}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_purvexa_starter_dir}"
    COMMAND "${CMAKE_COMMAND}"
        "-DSQLITE3=${SQLITE3_EXECUTABLE}"
        "-DSCHEMA=${_purvexa_schema_sql}"
        "-DOUT=${PURVEXA_STARTER_DB}"
        -P "${CMAKE_CURRENT_LIST_FILE}"
    DEPENDS "${_purvexa_schema_sql}" "${CMAKE_CURRENT_LIST_FILE}"
    COMMENT "Building the starter database KavelundPurvexa.mdb"
    VERBATIM)
add_custom_target(purvexa_starterdb ALL DEPENDS "${PURVEXA_STARTER_DB}")
