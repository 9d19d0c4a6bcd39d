# Runs PROGRAM with ARGS (a ;-list) with standard output on a pipe; fails unless it exits with
# EXPECTED, its output matches OUTPUT (if given), its standard error matches ERRORS (if given)
# and does not match NOT_ERRORS (if given).
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE message
  TIMEOUT 60)
if(NOT status STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "expected exit status ${EXPECTED}, got ${status}: ${message}")
endif()
if(DEFINED OUTPUT AND NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "expected output matching \"${OUTPUT}\", got \"${output}\" (${message})")
endif()
if(DEFINED ERRORS AND NOT message MATCHES "${ERRORS}")
  message(FATAL_ERROR "expected standard error matching \"${ERRORS}\", got \"${message}\"")
endif()
if(DEFINED NOT_ERRORS AND message MATCHES "${NOT_ERRORS}")
  message(FATAL_ERROR "expected standard error without \"${NOT_ERRORS}\", got \"${message}\"")
endif()
