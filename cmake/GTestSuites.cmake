# Run after a test program is linked: lists its tests and writes one CTest
# test per GoogleTest suite, which runs the suite's tests in one process.
# A process per test cost more than the tests themselves: over two thousand
# starts of large programs, most of them making a Qt application.
#
# Input: TEST_EXECUTABLE, CTEST_FILE, WORKING_DIRECTORY, TEST_ENVIRONMENT
# (a ";"-list passed with "|" in place of ";").

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE _listing
  ERROR_VARIABLE _errors
  RESULT_VARIABLE _result
  TIMEOUT 60)
if(NOT _result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${_result}):\n${_listing}${_errors}")
endif()

string(REPLACE "|" ";" _environment "${TEST_ENVIRONMENT}")
get_filename_component(_program "${TEST_EXECUTABLE}" NAME)
set(_script "")
set(_count 0)
string(REPLACE "\n" ";" _lines "${_listing}")
foreach(_line IN LISTS _lines)
  # Suite lines start at the margin and end with "." (typed and parameterised
  # suites add a comment); test lines are indented.
  if(_line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(_suite "${CMAKE_MATCH_1}")
    # A suite made only of disabled tests runs nothing: not registered.
    if(_suite MATCHES "^DISABLED_|/DISABLED_")
      continue()
    endif()
    string(APPEND _script
      "add_test([==[${_suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${_suite}.*]==])\n"
      "set_tests_properties([==[${_suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
      " ENVIRONMENT [==[${_environment}]==] LABELS [==[${_program}]==])\n")
    math(EXPR _count "${_count} + 1")
  endif()
endforeach()
if(_count EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suite")
endif()
file(WRITE "${CTEST_FILE}" "${_script}")
