# Replays one input with every input counted as slow and checks that the
# findings folder stays empty: a replayed input is a file already.
file(REMOVE_RECURSE "${FINDINGS}")
execute_process(
  COMMAND "${DRIVER}" --replay --slow 0 --findings "${FINDINGS}" "${INPUT}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "replay failed (${result}):\n${output}")
endif()
if(NOT output MATCHES "item 1: ")
  message(FATAL_ERROR "replay ran nothing:\n${output}")
endif()
if(EXISTS "${FINDINGS}")
  file(GLOB written "${FINDINGS}/*")
  if(written)
    message(FATAL_ERROR "replay wrote ${written}")
  endif()
endif()
