# The tests of a suite program meet it as its start-up wires it: no test
# source connects what the start-up connects (a test that did would pass
# where the program, started without that connection, fails). A test
# empties state, scripts the answers of people and other programs, and
# calls the program's own TheMain::Start or TheMain::Wire.
#
#   cmake -DSOURCE_DIR=<project> -P StartWiringCheck.cmake
#
# Fails naming each file and the line that calls or assigns one of the
# connections below.

# The folders of the programs: every test folder below one, at any depth
# and with its own subfolders (a driver under tests/run, a helper under
# tests/helper), is read. The shared libraries' tests give the shared code
# hosts of their own and are not read.
set(_programs
  suite/shell
  suite/shipdata
  suite/input
  suite/rule
  suite/bulkhead/input
  suite/bulkhead/rule
  suite/daririv)

# What only a start-up connects, as it is written in a source.
set(_connections
  # Every program: its identity, its end, the start-up's steps alone.
  "SuiteStart::Begin\\("
  "SetEndHandler\\("
  "services\\(\\)\\.EndProgram *="
  "TheMain::Main\\("
  # The bulkhead programs.
  "BhaProgramControls::Wire\\("
  "SeptinEditors::Install\\("
  "WireForms\\("
  "forms\\(\\)\\.[A-Za-z]+ *= *[^n ]"
  "SetEditorFactory\\("
  "WireResultDrawing\\("
  "MouseDownHook *="
  "PaintHook *="
  # The section programs.
  "SetProgramWindows\\("
  "AttachSectionView\\("
  "AttachPanelChooser\\("
  "KespInMenus::Attach\\("
  "RegisterResultWindows\\("
  "RegisterResultForm\\("
  "ConnectEngineHost\\("
  "Engine\\.Host *="
  # The shell.
  "ZqKesp32Version *="
  "ConvertOldDatabase *="
  "ImportOldBsd *="
  # The torsion program.
  "WindowsMade\\(\\)"
  "WireWindows"
  "SetObjectFormTable\\("
  "SetMainWindow\\("
  "SetDrawingWindows\\("
  "SetStatusPanels\\("
  "OnRedrawShip *="
  "EditBeamModel *="
  "OnPicked *="
  "OnNodeClicked *="
  "OnHatchNodeClicked *="
  "OnNodePointer *="
  "ShipPicture *=")

set(_found "")
set(_read 0)
foreach(_program ${_programs})
  file(GLOB_RECURSE _sources "${SOURCE_DIR}/${_program}/*.cpp" "${SOURCE_DIR}/${_program}/*.h")
  foreach(_source ${_sources})
    file(RELATIVE_PATH _name "${SOURCE_DIR}/${_program}" "${_source}")
    if(NOT _name MATCHES "(^|/)tests/")
      continue()
    endif()
    math(EXPR _read "${_read} + 1")
    file(RELATIVE_PATH _name "${SOURCE_DIR}" "${_source}")
    foreach(_connection ${_connections})
      file(STRINGS "${_source}" _hits REGEX "${_connection}")
      foreach(_hit IN LISTS _hits)
        # A comment may speak of a connection.
        if(NOT _hit MATCHES "^[ \t]*//")
          string(STRIP "${_hit}" _hit)
          string(APPEND _found "  ${_name}: ${_hit}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# A program folder moved or renamed must not leave its tests unread.
if(_read EQUAL 0)
  message(FATAL_ERROR "No test sources found under the program folders of ${SOURCE_DIR}")
endif()

if(_found)
  message(FATAL_ERROR "Tests connect what only a program's start-up connects:\n${_found}"
                      "Start the program with TheMain::Start, or call its TheMain::Wire.")
endif()
