# Run by the layers.<library> tests (vh_add_layer_check in VandrelHull.cmake):
# every COMPILES header compiles with the library's include path, every
# REFUSES header exists in the SEEN_FROM include path and is not found by the
# compiler with the library's.
cmake_minimum_required(VERSION 3.25)

foreach(_list INCLUDES SEEN_FROM COMPILES REFUSES)
  string(REPLACE "|" ";" ${_list} "${${_list}}")
endforeach()

# Position-independent as the libraries are: Qt's headers refuse anything else.
set(_flags -std=c++${STANDARD} -fsyntax-only -fPIC)
foreach(_dir ${INCLUDES})
  list(APPEND _flags -I${_dir})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# Compiles a source made of one include of the header; sets <ok> and <output>.
function(compile_include header ok output)
  string(MAKE_C_IDENTIFIER ${header} _name)
  set(_source ${WORK_DIR}/${_name}.cpp)
  file(WRITE ${_source} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${_flags} ${_source}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(_result EQUAL 0)
    set(${ok} TRUE PARENT_SCOPE)
  else()
    set(${ok} FALSE PARENT_SCOPE)
  endif()
  set(${output} "${_out}" PARENT_SCOPE)
endfunction()

set(_faults "")
foreach(_header ${COMPILES})
  compile_include(${_header} _ok _out)
  if(_ok)
    message(STATUS "compiles: ${_header}")
  else()
    string(APPEND _faults "${_header} does not compile with the library's own include path:\n${_out}\n")
  endif()
endforeach()

# The refused headers are looked up in one run of the preprocessor over a
# source that includes them all: with -MG a header it cannot find is listed
# as written, where one it finds is listed with the folder it was found in.
# (A compiler started per header cost a few minutes of a two-core build.)
set(_lookup "")
foreach(_header ${REFUSES})
  set(_found FALSE)
  foreach(_dir ${SEEN_FROM})
    if(EXISTS ${_dir}/${_header})
      set(_found TRUE)
    endif()
  endforeach()
  if(NOT _found)
    string(APPEND _faults "${_header} is in none of the folders it is refused from, so refusing it proves nothing\n")
    continue()
  endif()
  string(APPEND _lookup "#include \"${_header}\"\n")
endforeach()
if(NOT _lookup STREQUAL "")
  file(WRITE ${WORK_DIR}/refused.cpp "${_lookup}")
  list(REMOVE_ITEM _flags -fsyntax-only)
  execute_process(COMMAND ${COMPILER} ${_flags} -MM -MG ${WORK_DIR}/refused.cpp
    RESULT_VARIABLE _result OUTPUT_VARIABLE _deps ERROR_VARIABLE _errors)
  if(NOT _result EQUAL 0)
    string(APPEND _faults "The include lookup failed:\n${_errors}\n")
  else()
    string(REPLACE "\\\n" " " _deps "${_deps}")
    string(REGEX REPLACE "[ \t\n]+" ";" _deps "${_deps}")
    foreach(_header ${REFUSES})
      if(_header IN_LIST _deps)
        message(STATUS "refused: ${_header}")
      else()
        # Found: compiled alone it would compile, as an upward include would.
        string(APPEND _faults "${_header} is found with the library's include path: an upward include would compile\n")
      endif()
    endforeach()
  endif()
endif()

if(NOT _faults STREQUAL "")
  message(FATAL_ERROR "${_faults}")
endif()
