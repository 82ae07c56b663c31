#pragma once

#include <stdexcept>
#include <string_view>

namespace kestrano {

/// The three arithmetic faults that stop a calculation; underflow, denormal
/// operands and inexact results are never faults.
enum class FpErrorKind { Overflow, DivisionByZero, InvalidOperation };

/// The message the error box shows for a fault (without the trailing period).
std::string_view fpErrorMessage(FpErrorKind kind);

/// Raised at the arithmetic operation that fails; nothing is stored for it.
class FloatingPointError : public std::runtime_error {
public:
    explicit FloatingPointError(FpErrorKind kind);
    FpErrorKind kind() const noexcept { return m_kind; }

private:
    FpErrorKind m_kind;
};

[[noreturn]] void raiseFpError(FpErrorKind kind);

} // namespace kestrano
