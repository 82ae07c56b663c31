#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrano::plan {

/// A planning input outside the range its model covers. The message names
/// the input and the range, e.g.
///   "availability 98 % is outside 99..99.999 %"
class PlanInputError : public std::invalid_argument {
public:
    PlanInputError(std::string input, const std::string& message)
        : std::invalid_argument(message)
        , m_input(std::move(input))
    {
    }

    /// The input's name as the command line and batch columns spell it.
    const std::string& input() const { return m_input; }

private:
    std::string m_input;
};

} // namespace kestrano::plan
