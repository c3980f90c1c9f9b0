# Warnings and sanitizers shared by every target.
add_compile_options(-Wall -Wextra)

if(VOREL_SANITIZE)
    # float-cast-overflow is not part of "undefined": a double from outside input (a profile)
    # converted out of range must fail the run too.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The fuzzing build: every library is instrumented for coverage and checked by both sanitizers;
# only the fuzz targets themselves link libFuzzer (see fuzz/CMakeLists.txt). Undefined behaviour
# halts, except that a float-cast overflow may be passed over where fuzz/ubsan.supp lists it.
if(VOREL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VOREL_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
    endif()
    if(VOREL_SANITIZE)
        message(FATAL_ERROR "VOREL_FUZZ brings its own sanitizers; leave VOREL_SANITIZE off")
    endif()
    add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined -fsanitize-recover=float-cast-overflow)
    add_link_options(-fsanitize=address,undefined)
endif()
