#pragma once
// Numbers in the texts the program writes into figures and files (captions,
// chart labels, worksheets, the angle fields): a full stop and no grouping
// whatever the C locale says, so a file reads the same wherever it was made.

#include <string>

namespace miravel {

// The value with the given number of decimals (0 … 17), as printf's "%.*f" in
// the C locale: 40.04 with 1 gives "40.0". Non-finite values give "∞", "−∞"
// and "—"; a value that rounds to zero gives "0", never "-0".
std::string FixedText(double value, int decimals);

// The value to a tenth with a trailing ".0" left out: 40.0 gives "40", 21.46
// gives "21.5"; non-finite as FixedText.
std::string TenthsText(double value);

// The value with six significant digits and no trailing zeros, as printf's
// "%g" in the C locale: 589.3 gives "589.3", 1e6 gives "1e+06"; non-finite as
// FixedText.
std::string ShortText(double value);

}  // namespace miravel
