# vorel_add_test(<name> SOURCES <file>... [LIBS <lib>...] [ENV <VAR=value>...] [QT] [BUNDLE])
# Builds one test executable and registers it with CTest. QT links QtTest and runs it
# on the offscreen platform. Every test runs with a fixed time zone and its own HOME and TMPDIR
# (so single-instance keys and temporary files never meet another test's), made when the test
# starts and removed when it ends, so every run starts from the same state.
# BUNDLE puts the executable into a bundle layout of its own,
# <build>/<name>.app/Contents/MacOS/<name>, so program-folder paths ("../Resources/...")
# lead into a folder only this test uses.
set(VOREL_TEST_RUNNER "${CMAKE_CURRENT_LIST_DIR}/vorel-test-run")
set(VOREL_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

function(vorel_add_test name)
    cmake_parse_arguments(ARG "QT;BUNDLE" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_BUNDLE)
        set(bundle "${CMAKE_CURRENT_BINARY_DIR}/${name}.app/Contents")
        file(MAKE_DIRECTORY "${bundle}/MacOS" "${bundle}/Frameworks" "${bundle}/Resources")
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${bundle}/MacOS")
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
        target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Core)
    endif()
    set(bundle_arg "-")
    if(ARG_BUNDLE)
        set(bundle_arg "${bundle}")
    endif()
    add_test(NAME ${name} COMMAND "${VOREL_TEST_RUNNER}" "${bundle_arg}" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${VOREL_LSAN_SUPPRESSIONS};UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;${ARG_ENV}")
endfunction()
