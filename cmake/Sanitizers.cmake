# KESTRANO_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report stops the program.
#
# KESTRANO_BUILD_FUZZ=ON (Clang only) does the same and adds libFuzzer's
# coverage instrumentation to every library, so that the targets in fuzz/
# see inside the code they drive.
option(KESTRANO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

if(KESTRANO_BUILD_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR
        "KESTRANO_BUILD_FUZZ needs Clang with libFuzzer, e.g. "
        "-DCMAKE_CXX_COMPILER=clang++-14 (compiler found: ${CMAKE_CXX_COMPILER_ID}).")
endif()

if(KESTRANO_SANITIZE OR KESTRANO_BUILD_FUZZ)
    # float-cast-overflow: a float converted to an integer that cannot hold
    # it (part of Clang's "undefined", not of GCC's).
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(KESTRANO_BUILD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
