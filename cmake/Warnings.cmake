# Warnings on, and floating-point semantics exactly as written: no fused
# multiply-add contraction, no fast-math.
function(kestrano_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
endfunction()
