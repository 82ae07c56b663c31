#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kestrano::cli {

/// Exit statuses of kestrano-calc.
enum class ExitStatus : int { Ok = 0, ActionFailed = 1, BadCommandLine = 2 };

// Runs kestrano-calc with its arguments (without the program name): starts
// from the window just after creation, runs the actions in order and prints
// every field. An action whose handler fails prints "error: <message>." to
// `err` and the next action still runs.
//   {"freq=5800"}            -> ComboBoxDPar 164,6 ...; status 0
//   {"ComboBoxDPar="}        -> "error: Floating point division by zero."; status 1
//   {"--bogus"}              -> usage on `err`; status 2
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kestrano::cli
