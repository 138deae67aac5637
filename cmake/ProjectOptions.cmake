# Warnings and sanitizers for every target of the project.

option(ICU_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ICU_FUZZ "Build the fuzz targets as libFuzzer programs (clang), with AddressSanitizer and UBSan" OFF)

add_compile_options(-Wall -Wextra)
# A struct filled from a list that leaves a member out (an output added to a computation's
# Outputs and forgotten where they are emptied) would keep an old value unseen: an error.
add_compile_options(-Werror=missing-field-initializers)

# Every floating-point operation is rounded to double on its own, so that the figures a
# doctor reads are the same on every processor and compiler: no multiply and add fused into
# one operation (compilers contract them wherever the target has a fused multiply-add, as
# AArch64 always has), and SSE2 arithmetic rather than the x87 unit's wider registers on x86
# (the default on x86-64; asked for explicitly on 32-bit x86).
add_compile_options(-ffp-contract=off)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$")
    add_compile_options(-msse2 -mfpmath=sse)
endif()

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
