# Runs PROGRAM with an unknown option and fails unless it exits with EXPECTED.
execute_process(COMMAND ${PROGRAM} --no-such-option RESULT_VARIABLE status ERROR_VARIABLE message)
if(NOT status EQUAL ${EXPECTED})
  message(FATAL_ERROR "expected exit status ${EXPECTED}, got ${status}: ${message}")
endif()
if(NOT message MATCHES "unknown option")
  message(FATAL_ERROR "expected a message naming the unknown option, got: ${message}")
endif()
