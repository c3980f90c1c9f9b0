# Warnings and sanitizers shared by every target.
add_compile_options(-Wall -Wextra)

if(VOREL_SANITIZE)
    # float-cast-overflow is not part of "undefined": a double from outside input (a profile)
    # converted out of range must fail the run too.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
