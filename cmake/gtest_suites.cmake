# Run with cmake -P after a test executable is linked: lists its GoogleTest cases and writes a
# ctest file that registers one test per suite, run as `EXECUTABLE --gtest_filter=Suite.*`.
# One process per suite instead of one per case saves the start of a large sanitized executable
# for nearly every case; a failing case is still named in the suite's output.
#   EXECUTABLE   the test executable
#   OUTPUT       the ctest file to write
#   CASE_TIMEOUT seconds each case may take; a suite gets that many per case
#   PROPERTIES   further ctest properties: name value pairs, separated by spaces
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${errors}")
endif()

# GoogleTest lists "Suite." (maybe "Prefix/Suite." or "Suite/0.  # TypeParam = ...") and then
# each case indented beneath it.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(cases_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()

set(script "")
foreach(suite IN LISTS suites)
  math(EXPR timeout "${CASE_TIMEOUT} * ${cases_${suite}}")
  string(APPEND script "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT ${timeout} ${PROPERTIES})\n")
endforeach()
file(WRITE ${OUTPUT} "${script}")
