# KESTRANO_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer.
option(KESTRANO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(KESTRANO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
