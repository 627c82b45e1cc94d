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

set(_folders
  suite/shell/tests
  suite/shipdata/tests
  suite/input/tests
  suite/rule/tests
  suite/bulkhead/input/tests
  suite/bulkhead/rule/tests
  suite/daririv/forms/tests)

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
foreach(_folder ${_folders})
  file(GLOB _sources "${SOURCE_DIR}/${_folder}/*.cpp" "${SOURCE_DIR}/${_folder}/*.h")
  foreach(_source ${_sources})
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

if(_found)
  message(FATAL_ERROR "Tests connect what only a program's start-up connects:\n${_found}"
                      "Start the program with TheMain::Start, or call its TheMain::Wire.")
endif()
