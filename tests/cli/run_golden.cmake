# Runs PROGRAM with ARGS and compares its output and exit status.
string(REPLACE "|" ";" args "${ARGS}") # arguments joined by "|"
execute_process(COMMAND ${PROGRAM} ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${EXPECTED_OUT} expected_out)
set(expected_err "")
if(EXISTS ${EXPECTED_ERR})
    file(READ ${EXPECTED_ERR} expected_err)
endif()
if(NOT status STREQUAL EXPECTED_STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}\n${err}")
endif()
if(NOT out STREQUAL expected_out)
    message(FATAL_ERROR "standard output differs from ${EXPECTED_OUT}:\n${out}")
endif()
if(NOT err STREQUAL expected_err)
    message(FATAL_ERROR "standard error differs:\n${err}")
endif()
