# cmake -DTOOL=... -DARG=... -DEXPECTED_STATUS=n -DEXPECTED_OUTPUT=text -P expect_status.cmake
# Runs TOOL ARG and requires that exact exit status and that text in its output.

execute_process(COMMAND ${TOOL} ${ARG} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status STREQUAL "${EXPECTED_STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}")
endif()
string(FIND "${out}" "${EXPECTED_OUTPUT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output lacks: ${EXPECTED_OUTPUT}")
endif()
