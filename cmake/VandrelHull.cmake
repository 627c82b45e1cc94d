# Helpers shared by every component of the project.

# vh_component_sources(<var> <dir>)
# Collects the C++ sources of a component folder and its sub-folders, leaving
# out its tests/ folder and every sub-folder with a CMakeLists.txt of its own,
# which is a component of its own (the layers of the rule library). Sources
# are globbed so that adding a class is adding its file pair.
function(vh_component_sources var dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER _sources EXCLUDE REGEX "/tests/")
  file(GLOB_RECURSE _components CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(_component ${_components})
    get_filename_component(_folder ${_component} DIRECTORY)
    set(_kept)
    foreach(_source ${_sources})
      string(FIND "${_source}" "${_folder}/" _at)
      if(NOT _at EQUAL 0)
        list(APPEND _kept ${_source})
      endif()
    endforeach()
    set(_sources ${_kept})
  endforeach()
  set(${var} ${_sources} PARENT_SCOPE)
endfunction()

# vh_link_complete(<target>)
# A shared library must find every symbol it uses in itself and in the
# libraries it links, as a program must: a call into a library it does not
# link (a layer above it) fails at its own link step. (GCC links the
# sanitizers' run time into shared libraries too.)
function(vh_link_complete target)
  target_link_options(${target} PRIVATE LINKER:--no-undefined)
endfunction()

# The standard headers nearly every source includes, compiled once per
# target instead of once per source; the tests add GoogleTest.
set(VH_STD_PRECOMPILED_HEADERS
  <algorithm> <cmath> <cstdint> <functional> <list> <map> <memory> <set>
  <sstream> <string> <vector>)
set(VH_TEST_PRECOMPILED_HEADERS <gtest/gtest.h> ${VH_STD_PRECOMPILED_HEADERS})

# vh_precompile_std_headers(<target>)
# The target takes the precompiled standard headers of VhStdHeaders (top
# CMakeLists.txt) instead of compiling its own: a precompiled header costs
# some six seconds of one core and 75 MB of disk, and every library compiles
# them with the same options (position-independent, the build type's flags).
function(vh_precompile_std_headers target)
  if(VH_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM VhStdHeaders)
  endif()
endfunction()

# vh_layer_library(<name> [PUBLIC <libraries...>] [PRIVATE <libraries...>])
# A shared library of the sources of the current folder (vh_component_sources)
# whose include path is that folder and those of the libraries it links, so
# that its sources reach nothing above it; linked complete, with the standard
# headers precompiled.
function(vh_layer_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  vh_component_sources(_sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} SHARED ${_sources})
  # No source asks which library it is built into: without the <name>_EXPORTS
  # macro the layers compile with the same options, so one precompiled header
  # serves them all.
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  vh_link_complete(${name})
  vh_precompile_std_headers(${name})
endfunction()

# Test sources are mostly GoogleTest macros: optimising and describing them
# fully for a debugger doubles their compile time for no gain in what they
# check (the code under test keeps the build type's flags).
set(VH_TEST_COMPILE_OPTIONS "-Og;-g1" CACHE STRING
  "Compile options of the test sources, after the build type's own")
# Test sources are compiled position-independent whether or not their
# program links Qt (whose headers ask for -fPIC), so that one precompiled
# header (VhTestHeaders) serves them all.
set(VH_TEST_PIC_OPTION -fPIC)

# vh_add_tests(<name> LIBS <libs...> [PRECOMPILE <headers...>])
# One GoogleTest executable per component, made of every source in the
# component's tests/ folder. Its precompiled headers are those every test
# program shares (VhTestHeaders); PRECOMPILE gives it one of its own with
# those headers added (the Qt headers nearly all of its sources include).
function(vh_add_tests name)
  if(NOT VH_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS;PRECOMPILE" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT _tests)
    return()
  endif()
  add_executable(${name} ${_tests})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VH_TEST_COMPILE_OPTIONS} ${VH_TEST_PIC_OPTION})
  if(VH_PRECOMPILED_HEADERS AND ARG_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${VH_TEST_PRECOMPILED_HEADERS} ${ARG_PRECOMPILE})
  elseif(VH_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} REUSE_FROM VhTestHeaders)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  vh_register_test_suites(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vh_register_test_suites(<target> WORKING_DIRECTORY <dir> ENVIRONMENT <vars...>)
# After each link, one CTest test per GoogleTest suite of the program, named
# after the suite and labelled with the program (cmake/GTestSuites.cmake).
# One test alone: run the program with --gtest_filter.
function(vh_register_test_suites target)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "ENVIRONMENT" ${ARGN})
  set(_ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  string(REPLACE ";" "|" _environment "${ARG_ENVIRONMENT}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "CTEST_FILE=${_ctest_file}"
      -D "WORKING_DIRECTORY=${ARG_WORKING_DIRECTORY}"
      -D "TEST_ENVIRONMENT=${_environment}"
      -P ${PROJECT_SOURCE_DIR}/cmake/GTestSuites.cmake
    BYPRODUCTS ${_ctest_file}
    VERBATIM)
  # A program not built yet shows as one failing test instead of none.
  set(_include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE ${_include_file}
    "if(EXISTS [==[${_ctest_file}]==])\n"
    "  include([==[${_ctest_file}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include_file})
endfunction()

# vh_add_layer_check(<library> COMPILES <headers...> REFUSES <headers...> SEEN_FROM <targets...>)
# A test that compiles a one-line source including each header of COMPILES
# with nothing but the library's include path (its own folder and those of
# the libraries it links), then one for each header of REFUSES, which must
# fail because the file is not found there: an include that goes upwards does
# not compile. SEEN_FROM names the targets whose public include paths hold
# every refused header, so that a renamed header cannot pass for a refused
# one.
function(vh_add_layer_check library)
  if(NOT VH_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SEEN_FROM;COMPILES;REFUSES" ${ARGN})
  get_target_property(_type ${library} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    set(_includes "$<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>")
  else()
    set(_includes "$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>")
  endif()
  set(_seen "")
  foreach(_target ${ARG_SEEN_FROM})
    list(APPEND _seen "$<TARGET_PROPERTY:${_target},INTERFACE_INCLUDE_DIRECTORIES>")
  endforeach()
  add_test(NAME layers.${library}
    COMMAND ${CMAKE_COMMAND}
      -DCOMPILER=${CMAKE_CXX_COMPILER}
      -DSTANDARD=${CMAKE_CXX_STANDARD}
      "-DINCLUDES=$<JOIN:${_includes},|>"
      "-DSEEN_FROM=$<JOIN:${_seen},|>"
      "-DCOMPILES=$<JOIN:${ARG_COMPILES},|>"
      "-DREFUSES=$<JOIN:${ARG_REFUSES},|>"
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/layers/${library}
      -P ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake)
endfunction()

# The layers of the project's libraries, bottom to top (cmake/Layers.cmake
# places every library in one). Libraries of one layer stand side by side and
# may link each other; a library never links one of a higher layer.
set(VH_LAYERS
  platform model rule-numerics rule-sections rules actions sketch
  app app-windows
  suite-records numerics grkesp suite-common suite-kernel grkesp-draw suite-forms suite-print suite-kernel-forms suite-programs
  report-viewer tools)
# Layers whose libraries stand apart: none links or includes another.
set(VH_LAYERS_APART rule-sections)

# vh_layer(<library> <layer> HEADERS <headers...>)
# Places the library in its layer; HEADERS are some of its public headers,
# each of which compiles on its own with the library's include path.
function(vh_layer library layer)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  list(FIND VH_LAYERS ${layer} _rank)
  if(_rank EQUAL -1)
    message(FATAL_ERROR "vh_layer: ${library} is placed in ${layer}, which is no layer")
  endif()
  if(NOT TARGET ${library})
    message(FATAL_ERROR "vh_layer: ${library} is no target")
  endif()
  set_property(GLOBAL APPEND PROPERTY VH_LAYER_LIBRARIES ${library})
  set_property(GLOBAL PROPERTY VH_LAYER_RANK_${library} ${_rank})
  set_property(GLOBAL PROPERTY VH_LAYER_HEADERS_${library} ${ARG_HEADERS})
endfunction()

# The targets whose include folders reach <target>'s sources: those it links
# and, from each of them, those they pass on (not a static library's private
# links, which carry no include folder).
function(_vh_include_reach target out)
  get_target_property(_type ${target} TYPE)
  set(_pending "")
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_links ${target} LINK_LIBRARIES)
    if(_links)
      list(APPEND _pending ${_links})
    endif()
  endif()
  get_target_property(_links ${target} INTERFACE_LINK_LIBRARIES)
  if(_links)
    list(APPEND _pending ${_links})
  endif()
  set(_reached "")
  while(_pending)
    list(POP_FRONT _pending _link)
    if(_link MATCHES "^\\$<" OR NOT TARGET ${_link})
      continue()
    endif()
    get_target_property(_alias ${_link} ALIASED_TARGET)
    if(_alias)
      set(_link ${_alias})
    endif()
    if(_link IN_LIST _reached)
      continue()
    endif()
    list(APPEND _reached ${_link})
    get_target_property(_links ${_link} INTERFACE_LINK_LIBRARIES)
    if(_links)
      list(APPEND _pending ${_links})
    endif()
  endwhile()
  set(${out} ${_reached} PARENT_SCOPE)
endfunction()

# vh_check_layers()
# After every library is defined: one layers.<library> test for each library
# placed with vh_layer. Its own headers must compile; the headers of every
# other placed library must not be found, unless the library links it and it
# stands in a lower layer or beside it in the same one (not in a layer whose
# libraries stand apart). A link upwards thus fails the test, and so does an
# include folder that a library reaches without linking its library.
function(vh_check_layers)
  get_property(_libraries GLOBAL PROPERTY VH_LAYER_LIBRARIES)
  foreach(_library ${_libraries})
    get_property(_rank GLOBAL PROPERTY VH_LAYER_RANK_${_library})
    get_property(_own GLOBAL PROPERTY VH_LAYER_HEADERS_${_library})
    _vh_include_reach(${_library} _reached)
    set(_refused "")
    set(_seen "")
    foreach(_other ${_libraries})
      if(_other STREQUAL _library)
        continue()
      endif()
      get_property(_other_rank GLOBAL PROPERTY VH_LAYER_RANK_${_other})
      set(_apart FALSE)
      if(_other_rank EQUAL _rank)
        list(GET VH_LAYERS ${_rank} _layer)
        if(_layer IN_LIST VH_LAYERS_APART)
          set(_apart TRUE)
        endif()
      endif()
      if(_other IN_LIST _reached AND _other_rank LESS_EQUAL _rank AND NOT _apart)
        continue()
      endif()
      get_property(_headers GLOBAL PROPERTY VH_LAYER_HEADERS_${_other})
      list(APPEND _refused ${_headers})
      list(APPEND _seen ${_other})
    endforeach()
    vh_add_layer_check(${_library} COMPILES ${_own} REFUSES ${_refused} SEEN_FROM ${_seen})
  endforeach()
endfunction()
