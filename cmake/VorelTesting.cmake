# vorel_add_test(<name> SOURCES <file>... [LIBS <lib>...] [ENV <VAR=value>...] [QT] [BUNDLE]
#                [FULL_STACKS])
# Builds one test executable and registers it with CTest. QT links QtTest and runs it
# on the offscreen platform. Every test runs with a fixed time zone and its own HOME and TMPDIR
# (so single-instance keys and temporary files never meet another test's), made when the test
# starts and removed when it ends, so every run starts from the same state.
# BUNDLE puts the executable into a bundle layout of its own,
# <build>/<name>.app/Contents/MacOS/<name>, so program-folder paths ("../Resources/...")
# lead into a folder only this test uses.
# Under the sanitizers allocation stacks are taken by the fast frame-pointer unwinder, which
# stops at Qt's libraries (built without frame pointers). FULL_STACKS makes a test pay for the
# slow unwinder on every allocation: only for a test that meets a known leak inside Qt that the
# suppressions recognise by a Qt function deep in the stack (cmake/lsan.supp says which).
# intercept_tls_get_addr=0: this compiler's sanitizer runtime takes some ordinary blocks of
# dynamic thread-local storage for an old C library's header, and the leak checker's tracer then
# crashes at exit by chance; the static thread-local storage is still scanned for pointers.
set(VOREL_TEST_RUNNER "${CMAKE_CURRENT_LIST_DIR}/vorel-test-run")
set(VOREL_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

function(vorel_add_test name)
    cmake_parse_arguments(ARG "QT;BUNDLE;FULL_STACKS" "" "SOURCES;LIBS;ENV" ${ARGN})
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
    set(asan_options "detect_leaks=1:intercept_tls_get_addr=0")
    if(ARG_FULL_STACKS)
        string(APPEND asan_options ":fast_unwind_on_malloc=0")
    endif()
    set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;ASAN_OPTIONS=${asan_options};LSAN_OPTIONS=suppressions=${VOREL_LSAN_SUPPRESSIONS};UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;${ARG_ENV}")
endfunction()
