# Run with cmake -P after a test executable is linked: lists its GoogleTest cases and writes a
# ctest file that registers them, one test per suite (`EXECUTABLE --gtest_filter=Suite.*`) or,
# with EACH_CASE set, one per case.
# One process per suite instead of one per case saves the start of a large sanitized executable
# for nearly every case; a failing case is still named in the suite's output. Tests that run
# the program in a window take long enough that each case keeps a fresh process of its own.
#   EXECUTABLE   the test executable
#   OUTPUT       the ctest file to write
#   CASE_TIMEOUT seconds each case may take; a suite gets that many per case, and at least
#                twenty minutes: one case may play two chapters or check every level, and a busy
#                two-core machine gives it a fraction of a core
#   EACH_CASE    register each case as a test of its own
#   PROPERTIES   further ctest properties: name value pairs, separated by spaces
#   ALONE        a regular expression: the tests whose names match run with nothing beside them
#   ONE_PROCESS  when set, the name of one more test that runs every case in one process, in a
#                new order each run (a fixture that leaves the engine or the game changed makes a
#                case after it fail; the order's seed shows in its output), within the whole
#                run's limit; the suites are then labelled "in_one_process", so that a run of all
#                tests can leave them out and run each case once
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${errors}")
endif()

# GoogleTest lists "Suite." (maybe "Prefix/Suite." or "Suite/0.  # TypeParam = ...") and then
# each case indented beneath it ("  Case" or "  Case/0  # GetParam() = ...").
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(label "")
if(ONE_PROCESS)
  set(label "LABELS in_one_process")
  string(APPEND script "add_test([==[${ONE_PROCESS}]==] [==[${EXECUTABLE}]==] --gtest_shuffle)\n"
    "set_tests_properties([==[${ONE_PROCESS}]==] PROPERTIES TIMEOUT 5400 COST 2000 ${PROPERTIES})\n")
endif()
function(register name filter timeout)
  set(alone "")
  if(ALONE AND name MATCHES "${ALONE}")
    set(alone "RUN_SERIAL TRUE")
  endif()
  string(APPEND script "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${timeout} ${PROPERTIES} ${alone} ${label})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(cases_${suite} 0)
  elseif(line MATCHES "^  ([^ #]+)" AND DEFINED suite)
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
    if(EACH_CASE)
      register(${suite}.${CMAKE_MATCH_1} ${suite}.${CMAKE_MATCH_1} ${CASE_TIMEOUT})
    endif()
  endif()
endforeach()
if(NOT EACH_CASE)
  foreach(suite IN LISTS suites)
    math(EXPR timeout "${CASE_TIMEOUT} * ${cases_${suite}}")
    if(timeout LESS 1200)
      set(timeout 1200)
    endif()
    register(${suite} ${suite}.* ${timeout})
  endforeach()
endif()
file(WRITE ${OUTPUT} "${script}")
