# Tests. Each quorvane_test call compiles its sources as an object library of that name, on
# which the folder's own target_* calls act as before; the object libraries are then linked
# into a few test executables, which saves most of the linking:
#   unit_tests     headless tests, run side by side, and all in one shuffled process
#   content_tests  headless tests that play the whole game or every level: minutes each
#   display_tests  tests that open windows on the X display: they take the display in turn
#   window_tests   the real program in a window (tests/): they take the display in turn, beside the headless tests
# With QUORVANE_TESTS off the object libraries still exist for those calls but never build.

set(QUORVANE_TEST_CODE_OPTIONS -O0)
if(QUORVANE_TESTS)
  find_package(GTest REQUIRED)
  if(QUORVANE_BENCH)
    find_package(benchmark REQUIRED)
  endif()
  enable_testing()
  add_library(quorvane_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  target_link_libraries(quorvane_test_pch PRIVATE GTest::gtest GTest::gmock)
  # Test sources are compiled without optimisation: the code under test keeps the build's
  # level, and the many large functions GoogleTest's macros make compile at half the cost,
  # most of all under the sanitizers. The precompiled headers must be built the same way.
  target_compile_options(quorvane_test_pch PRIVATE ${QUORVANE_TEST_CODE_OPTIONS})
  set(test_headers
    <gtest/gtest.h> <gmock/gmock.h> <boost/format.hpp> <algorithm> <chrono> <filesystem>
    <fstream> <functional> <map> <memory> <string> <unordered_map> <vector>)
  target_precompile_headers(quorvane_test_pch PRIVATE ${test_headers})
  # The same headers at the build's optimisation, for the window tests (below).
  add_library(quorvane_window_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  target_link_libraries(quorvane_window_test_pch PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(quorvane_window_test_pch PRIVATE ${test_headers})
endif()

# Adds the object library `name` to the test executable `executable`.
function(quorvane_test_into name executable)
  set_property(GLOBAL APPEND PROPERTY QUORVANE_TEST_EXECUTABLES ${executable})
  set_property(GLOBAL APPEND PROPERTY QUORVANE_TESTS_OF_${executable} ${name})
endfunction()

# A test of the project: quorvane_test(name sources... [DISPLAY] [CONTENT]). DISPLAY marks a
# test that opens windows on the X display: windows of tests running side by side would take
# each other's focus. CONTENT marks one that plays through much of the game, too long for the
# one-process run of unit_tests.
function(quorvane_test name)
  cmake_parse_arguments(ARG "DISPLAY;CONTENT" "" "" ${ARGN})
  if(NOT QUORVANE_TESTS)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${ARG_UNPARSED_ARGUMENTS})
    return()
  endif()
  add_library(${name} OBJECT ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PUBLIC GTest::gtest GTest::gmock)
  if(ARG_DISPLAY)
    quorvane_test_into(${name} display_tests)
  elseif(ARG_CONTENT)
    quorvane_test_into(${name} content_tests)
  else()
    quorvane_test_into(${name} unit_tests)
  endif()
endfunction()

# Seconds each case of a test executable may take, and the ctest properties of its suites.
set(QUORVANE_CASE_TIMEOUT_unit_tests 120)
set(QUORVANE_CASE_TIMEOUT_content_tests 120)
set(QUORVANE_CASE_TIMEOUT_display_tests 120)
# A window test on a busy two-core machine gets a fraction of a core: the longest took 533 s there.
set(QUORVANE_CASE_TIMEOUT_window_tests 900)
set(QUORVANE_TEST_PROPERTIES_display_tests "RESOURCE_LOCK x_display")
# The window tests take the display in turn, as the display tests do, beside the headless
# tests; they come first, so that the long line of them starts at once.
set(QUORVANE_TEST_PROPERTIES_window_tests "RESOURCE_LOCK x_display COST 1000")
# The longest headless suites start next, so that none of them is left to run alone at the end.
set(QUORVANE_TEST_PROPERTIES_content_tests "COST 500")
# The program's own start and close, timed, the bomb's burst of 0.7 s and the won level's
# text of 2 s, whose frames a loaded machine draws too few of: on a machine of their own.
set(QUORVANE_ALONE_window_tests "^ProgramTest\\.|\\.ABombBursts|\\.FromAnEmptyFolderTheFirstLevelIsWon")
set(QUORVANE_EACH_CASE_window_tests ON)
# Every headless unit case also in one shuffled process: the test command runs that one alone.
set(QUORVANE_ONE_PROCESS_unit_tests unit_tests_in_one_process)

# Registers one ctest test per GoogleTest suite of `executable` (per case for window tests),
# listed once it is linked (cmake/gtest_suites.cmake).
function(quorvane_add_suites executable)
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${executable}_suites.cmake)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${executable}_include.cmake)
  add_custom_command(TARGET ${executable} POST_BUILD
    BYPRODUCTS ${suites}
    COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${executable}> -D OUTPUT=${suites}
      -D CASE_TIMEOUT=${QUORVANE_CASE_TIMEOUT_${executable}} -D EACH_CASE=${QUORVANE_EACH_CASE_${executable}}
      "-DPROPERTIES=${QUORVANE_TEST_PROPERTIES_${executable}}" "-DALONE=${QUORVANE_ALONE_${executable}}"
      "-DONE_PROCESS=${QUORVANE_ONE_PROCESS_${executable}}"
      -P ${CMAKE_SOURCE_DIR}/cmake/gtest_suites.cmake
    VERBATIM)
  # An executable that was not built shows up as a failing test instead of no tests.
  file(WRITE ${include} "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\n"
    "else()\n  add_test(${executable}_NOT_BUILT ${executable}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# A source named by several tests (a shared helper) is compiled once, in the first of them.
function(quorvane_compile_shared_sources_once libraries)
  set(seen)
  foreach(library IN LISTS libraries)
    get_target_property(dir ${library} SOURCE_DIR)
    get_target_property(sources ${library} SOURCES)
    set(kept)
    foreach(source IN LISTS sources)
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
      if(NOT path IN_LIST seen)
        list(APPEND seen ${path})
        list(APPEND kept ${source})
      endif()
    endforeach()
    set_property(TARGET ${library} PROPERTY SOURCES ${kept})
  endforeach()
endfunction()

# Called once at the end of the top-level CMakeLists.txt: builds the test executables and
# gives every target the precompiled headers.
function(quorvane_link_tests)
  if(QUORVANE_TESTS)
    get_property(executables GLOBAL PROPERTY QUORVANE_TEST_EXECUTABLES)
    list(REMOVE_DUPLICATES executables)
    set(all_tests)
    foreach(executable IN LISTS executables)
      get_property(libraries GLOBAL PROPERTY QUORVANE_TESTS_OF_${executable})
      list(APPEND all_tests ${libraries})
    endforeach()
    quorvane_compile_shared_sources_once("${all_tests}")
    foreach(executable IN LISTS executables)
      get_property(libraries GLOBAL PROPERTY QUORVANE_TESTS_OF_${executable})
      add_executable(${executable} ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
      target_link_libraries(${executable} PRIVATE ${libraries} GTest::gtest_main GTest::gmock)
      # What a test needs beside its objects (a library it loads) is built with its executable.
      foreach(library IN LISTS libraries)
        get_target_property(needed ${library} MANUALLY_ADDED_DEPENDENCIES)
        if(needed)
          add_dependencies(${executable} ${needed})
        endif()
      endforeach()
      # Not position independent: a sanitized executable this large spends most of a second
      # in relocating itself at each start, and the tests start it once per suite.
      target_link_options(${executable} PRIVATE -no-pie)
      quorvane_add_suites(${executable})
    endforeach()
    # The window tests read moving pictures against the clock: their pixel loops keep the
    # build's optimisation, and with it their own precompiled headers.
    get_property(timed GLOBAL PROPERTY QUORVANE_TESTS_OF_window_tests)
    foreach(library IN LISTS all_tests)
      if(library IN_LIST timed)
        target_precompile_headers(${library} REUSE_FROM quorvane_window_test_pch)
      else()
        target_precompile_headers(${library} REUSE_FROM quorvane_test_pch)
        target_compile_options(${library} PRIVATE ${QUORVANE_TEST_CODE_OPTIONS})
      endif()
    endforeach()
  endif()
  quorvane_pch_for_targets_in(${CMAKE_SOURCE_DIR})
endfunction()

# Every library and executable below `dir` that has no precompiled headers yet reuses the
# shared ones.
function(quorvane_pch_for_targets_in dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT own AND NOT reused
       AND NOT target MATCHES "_pch$")
      target_precompile_headers(${target} REUSE_FROM quorvane_pch)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    quorvane_pch_for_targets_in(${subdirectory})
  endforeach()
endfunction()
