# orvane_test_suite(NAME LIBS...): one GoogleTest program from every .cpp in the calling folder.
# Tests run headless (tests/support/HeadlessEnvironment.cpp); the sanitizer build skips leaks
# inside the system's GL and windowing libraries (tests/lsan.supp) and does not follow their
# dynamic thread-local storage, whose ranges the leak checker can read wrongly and crash on at
# exit (ORVANE_LSAN_OPTIONS, handed on to the programs the tests start). A test that hangs fails
# after five minutes instead of holding up the run.
if(ORVANE_TESTS)
    enable_testing()
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

set(ORVANE_LSAN_OPTIONS
    "suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0")

function(orvane_test_suite name)
    if(NOT ORVANE_TESTS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/HeadlessEnvironment.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} orvane_test_support GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        ORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES
        ENVIRONMENT "LSAN_OPTIONS=${ORVANE_LSAN_OPTIONS}"
        TIMEOUT 300)
endfunction()
