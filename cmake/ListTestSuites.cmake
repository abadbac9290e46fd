# Run by CTest (cmake -P) through the file qb_add_test_suites() writes: lists the cases of the
# test program EXECUTABLE and writes to OUTPUT one add_test() per suite, plus one for each case
# that ALONE names (comma-separated --gtest_filter patterns). CASE_TIMEOUT is the limit of one case
# in seconds; ENVIRONMENT (comma-separated VAR=value) is set for every test.

execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE listing
                RESULT_VARIABLE result
                TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# Comments ("# GetParam() = ...") may hold any character, list separators included.
string(REGEX REPLACE "[ \t]+#[^\n]*" "" listing "${listing}")
if(listing MATCHES "[;\\[\\]]")
    message(FATAL_ERROR "Unexpected characters in the case names of ${EXECUTABLE}:\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")

# --gtest_filter patterns as regular expressions.
string(REPLACE "," ";" alone_patterns "${ALONE}")
set(alone_regexes)
foreach(pattern IN LISTS alone_patterns)
    string(REGEX REPLACE "([.+^$()|{}])" "\\\\\\1" regex "${pattern}")
    string(REPLACE "*" ".*" regex "${regex}")
    string(REPLACE "?" "." regex "${regex}")
    list(APPEND alone_regexes "^${regex}$")
endforeach()

string(REPLACE "," ";" environment "${ENVIRONMENT}")
list(APPEND environment "QB_TEST_CASE_TIMEOUT=${CASE_TIMEOUT}")

set(script "")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        if(NOT suite MATCHES "^DISABLED_")
            list(APPEND suites "${suite}")
            set(cases_${suite})
            set(alone_${suite})
        endif()
    elseif(line MATCHES "^  +([^ ]+)$")
        set(case "${CMAKE_MATCH_1}")
        if(suite STREQUAL "" OR suite MATCHES "^DISABLED_" OR case MATCHES "^DISABLED_")
            continue()
        endif()
        set(is_alone FALSE)
        foreach(regex IN LISTS alone_regexes)
            if("${suite}.${case}" MATCHES "${regex}")
                set(is_alone TRUE)
            endif()
        endforeach()
        if(is_alone)
            list(APPEND alone_${suite} "${suite}.${case}")
        else()
            list(APPEND cases_${suite} "${case}")
        endif()
    endif()
endforeach()

function(write_test name filter count cost)
    math(EXPR timeout "${CASE_TIMEOUT} * ${count} + 60")
    string(APPEND script
           "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${timeout} COST ${cost}\n"
           "                     ENVIRONMENT [==[${environment}]==])\n")
    set(script "${script}" PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS suites)
    foreach(test IN LISTS alone_${suite})
        # The long cases start first.
        write_test("${test}" "${test}" 1 1000)
    endforeach()
    list(LENGTH cases_${suite} count)
    if(count GREATER 0)
        set(filter "${suite}.*")
        if(alone_${suite})
            string(REPLACE ";" ":" excluded "${alone_${suite}}")
            set(filter "${filter}:-${excluded}")
        endif()
        write_test("${suite}" "${filter}" ${count} ${count})
    endif()
endforeach()

file(WRITE "${OUTPUT}" "${script}")
