# A walk that breaks an invariant of our own (the dialer must never show) is shrunk to a short
# reproducer, which fails the same way when toyphone replays it.
execute_process(COMMAND ${MONKEY} --seed 3 --events 2000 --check-every 20 --expect ":label != \"s6\""
                        --shrink ${OUT} --shrink-seconds 60
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the monkey should have found the dialer and exited 1, not ${status}")
endif()
file(STRINGS ${OUT} lines)
list(LENGTH lines count)
if(count GREATER 16)
  message(FATAL_ERROR "the reproducer has ${count} lines; two presses (start, a friend) reach the dialer")
endif()
execute_process(COMMAND ${TOYPHONE} --script ${OUT} RESULT_VARIABLE replayed ERROR_VARIABLE why)
if(NOT replayed EQUAL 1 OR NOT why MATCHES "label = \"s6\"")
  message(FATAL_ERROR "the reproducer should fail on the dialer under toyphone --script: ${replayed} ${why}")
endif()
