# Warnings and sanitizers for every target of the project.

option(ICU_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra)

if(ICU_SANITIZE)
    # float-cast-overflow is not part of GCC's "undefined" group; without it a huge
    # double cast to an integer would pass unnoticed.
    set(_icu_sanitize_flags
        -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${_icu_sanitize_flags})
    add_link_options(${_icu_sanitize_flags})
endif()
