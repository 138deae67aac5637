# Warnings and sanitizers for every target of the project.

option(ICU_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ICU_FUZZ "Build the fuzz targets as libFuzzer programs (clang), with AddressSanitizer and UBSan" OFF)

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

if(ICU_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ICU_FUZZ needs clang (CXX=clang++): libFuzzer comes with it")
    endif()
    # The code under test is instrumented for coverage; only the fuzz programs link libFuzzer.
    set(_icu_fuzz_flags
        -fsanitize=address,undefined
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(-fsanitize=fuzzer-no-link ${_icu_fuzz_flags})
    add_link_options(${_icu_fuzz_flags})
endif()
