# Registers the cases of a GoogleTest program with CTest, one test per suite: a suite's cases run
# one after another in one process (--gtest_filter=Suite.*). Starting a test program costs more
# than most of its cases (the Qt application, and under a sanitizer its runtime), so a process per
# case spent most of the test stages on starting processes.
#
# qb_add_test_suites(<target> CASE_TIMEOUT <seconds> [ALONE <Suite.Case>...] [ENVIRONMENT <VAR=value>...])
#
# CASE_TIMEOUT bounds every case on its own: the program's main ends the process when a case runs
# longer (QB_TEST_CASE_TIMEOUT), and CTest's limit for the whole entry is that times its cases.
# ALONE names cases (wildcards as in --gtest_filter) that keep a test of their own: the long ones,
# so that the parallel run is not bound by one suite's sum. The cases are listed when CTest starts,
# as gtest_discover_tests(DISCOVERY_MODE PRE_TEST) does.

set(QB_LIST_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ListTestSuites.cmake)

function(qb_add_test_suites target)
    cmake_parse_arguments(ARG "" "CASE_TIMEOUT" "ALONE;ENVIRONMENT" ${ARGN})
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(tests_file ${base}_suites.cmake)
    string(REPLACE ";" "," alone "${ARG_ALONE}")
    string(REPLACE ";" "," environment "${ARG_ENVIRONMENT}")
    string(CONCAT content
           "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
           "  if(NOT EXISTS \"${tests_file}\" OR\n"
           "     NOT \"${tests_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
           "     NOT \"${tests_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR\n"
           "     NOT \"${tests_file}\" IS_NEWER_THAN \"${QB_LIST_TEST_SUITES_SCRIPT}\")\n"
           "    execute_process(COMMAND \"${CMAKE_COMMAND}\"\n"
           "      \"-DEXECUTABLE=$<TARGET_FILE:${target}>\"\n"
           "      \"-DOUTPUT=${tests_file}\"\n"
           "      \"-DCASE_TIMEOUT=${ARG_CASE_TIMEOUT}\"\n"
           "      \"-DALONE=${alone}\"\n"
           "      \"-DENVIRONMENT=${environment}\"\n"
           "      -P \"${QB_LIST_TEST_SUITES_SCRIPT}\"\n"
           "      RESULT_VARIABLE result)\n"
           "    if(NOT result EQUAL 0)\n"
           "      message(FATAL_ERROR \"Listing the cases of ${target} failed\")\n"
           "    endif()\n"
           "  endif()\n"
           "  include(\"${tests_file}\")\n"
           "else()\n"
           "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
           "endif()\n")
    file(GENERATE OUTPUT ${base}_include.cmake CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
