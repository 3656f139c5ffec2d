# Shared helpers for the project's targets and tests.

# Our own code builds warning-free with -Wall -Wextra.
function(tapvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A library made of every .cpp file of one folder and its sub-folders.
function(tapvane_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  tapvane_warnings(${name})
endfunction()

# Parameterised cases keep their index in the ctest name (NO_PRETTY_VALUES):
# the printed value of a case struct is a long byte dump.
# Headless tests: <folder>/**/*_test.cpp in one executable.
# Display tests: <folder>/**/*_guitest.cpp in one executable with the GUI test main,
# labelled "gui" and run one at a time (they share one X display and clipboard).
function(tapvane_folder_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS;GUI_LIBS;EXTRA" ${ARGN})
  file(GLOB_RECURSE headless CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB_RECURSE gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_guitest.cpp)
  if(headless)
    add_executable(${folder}_tests ${headless} ${ARG_EXTRA})
    target_link_libraries(${folder}_tests PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    target_include_directories(${folder}_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    tapvane_warnings(${folder}_tests)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES LABELS headless ENVIRONMENT "TAPVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
  if(gui)
    add_executable(${folder}_guitests ${gui})
    target_link_libraries(${folder}_guitests PRIVATE ${ARG_LIBS} ${ARG_GUI_LIBS} tapvane_guitest_main GTest::gmock)
    target_include_directories(${folder}_guitests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    tapvane_warnings(${folder}_guitests)
    gtest_discover_tests(${folder}_guitests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES LABELS gui RESOURCE_LOCK display ENVIRONMENT "TAPVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
