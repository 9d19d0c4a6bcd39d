# Runs PROGRAM with ARGS (a ;-list) with standard output on a pipe; fails unless it exits with
# EXPECTED and its output matches OUTPUT.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE message)
if(NOT status STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "expected exit status ${EXPECTED}, got ${status}: ${message}")
endif()
if(NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "expected output matching \"${OUTPUT}\", got \"${output}\" (${message})")
endif()
