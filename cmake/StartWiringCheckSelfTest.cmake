# The check of cmake/StartWiringCheck.cmake itself: on a small tree of its
# own it must pass clean test sources and fail on a connection made in a
# test folder at any depth below a program (tests/run, tests/helper), and
# pass a shared library's test that gives the shared code a host of its own.
#
#   cmake -DCHECK=<StartWiringCheck.cmake> -DWORK_DIR=<scratch folder> -P StartWiringCheckSelfTest.cmake

file(REMOVE_RECURSE "${WORK_DIR}")

function(_write path text)
  file(WRITE "${WORK_DIR}/${path}" "${text}\n")
endfunction()

function(_run expect_failure expected_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
                  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(_all "${_out}${_err}")
  if(expect_failure AND _status EQUAL 0)
    message(FATAL_ERROR "The check passed a tree it must refuse:\n${_all}")
  endif()
  if(NOT expect_failure AND NOT _status EQUAL 0)
    message(FATAL_ERROR "The check refused a clean tree:\n${_all}")
  endif()
  if(expected_text AND NOT _all MATCHES "${expected_text}")
    message(FATAL_ERROR "The check did not name \"${expected_text}\":\n${_all}")
  endif()
endfunction()

# Clean: the programs' tests start the programs; a shared library's test
# gives its controller a factory of its own.
_write(suite/input/tests/test_Start.cpp "  TheMain::Start(line);")
_write(suite/rule/tests/test_Start.cpp "  TheMain::Start(line);\n  // Minul::AttachPanelChooser( is the start-up's")
_write(suite/bulkhead/forms/tests/test_Factory.cpp "  BhaProgramControls::SetEditorFactory({});")
_run(FALSE "")

# A connection in a subfolder of a program's tests.
_write(suite/rule/engine/tests/run/Driver.cpp "  Minul::AttachPanelChooser(chooser);")
_run(TRUE "suite/rule/engine/tests/run/Driver.cpp: Minul::AttachPanelChooser")
file(REMOVE "${WORK_DIR}/suite/rule/engine/tests/run/Driver.cpp")

# And one two levels down in another program.
_write(suite/daririv/engine/tests/run/deep/Helper.h "  SuiteStart::Begin(identity, window);")
_run(TRUE "suite/daririv/engine/tests/run/deep/Helper.h")
file(REMOVE_RECURSE "${WORK_DIR}")
