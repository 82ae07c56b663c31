#pragma once

namespace kestrano {

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC or
// LANG), read afresh on every call without touching the process's locale.
// A separator that is not a single ASCII character, or a locale that cannot
// be loaded, gives ".".
//   cs_CZ.UTF-8 -> ','    en_US.UTF-8 -> '.'    C -> '.'
char userDecimalSeparator();

/// The same for a named locale, e.g. "de_DE.UTF-8".
char decimalSeparatorOf(const char* localeName);

} // namespace kestrano
