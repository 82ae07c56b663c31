# The arithmetic is defined in the x87 80-bit extended format: refuse a
# compiler whose long double has another significand.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"\");
int main() { return 0; }
" KESTRANO_HAS_X87_LONG_DOUBLE)
if(NOT KESTRANO_HAS_X87_LONG_DOUBLE)
    message(FATAL_ERROR
        "This compiler's long double is not the 80-bit x87 extended format "
        "(64-bit significand). Kestrano's figures depend on it: build with GCC "
        "or Clang for x86-64 (or i386) Linux.")
endif()
