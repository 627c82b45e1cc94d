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
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
