# Helpers shared by every component of the project.

# vh_component_sources(<var> <dir>)
# Collects the C++ sources of a component folder and its sub-folders, leaving
# out its tests/ folder. Sources are globbed so that adding a class is adding
# its file pair.
function(vh_component_sources var dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER _sources EXCLUDE REGEX "/tests/")
  set(${var} ${_sources} PARENT_SCOPE)
endfunction()

# The standard headers nearly every source includes, compiled once per
# target instead of once per source; the tests add GoogleTest.
set(VH_STD_PRECOMPILED_HEADERS
  <algorithm> <cmath> <cstdint> <functional> <list> <map> <memory> <set>
  <sstream> <string> <vector>)
set(VH_TEST_PRECOMPILED_HEADERS <gtest/gtest.h> ${VH_STD_PRECOMPILED_HEADERS})

# vh_precompile_std_headers(<target>)
function(vh_precompile_std_headers target)
  if(VH_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${VH_STD_PRECOMPILED_HEADERS})
  endif()
endfunction()

# Test sources are mostly GoogleTest macros: optimising and describing them
# fully for a debugger doubles their compile time for no gain in what they
# check (the code under test keeps the build type's flags).
set(VH_TEST_COMPILE_OPTIONS "-Og;-g1" CACHE STRING
  "Compile options of the test sources, after the build type's own")

# vh_add_tests(<name> LIBS <libs...>)
# One GoogleTest executable per component, made of every source in the
# component's tests/ folder.
function(vh_add_tests name)
  if(NOT VH_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT _tests)
    return()
  endif()
  add_executable(${name} ${_tests})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VH_TEST_COMPILE_OPTIONS})
  if(VH_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} PRIVATE ${VH_TEST_PRECOMPILED_HEADERS})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
