#pragma once
// Second opinions on the conversion rules, built on the C library instead of
// the program's own scanner: glibc's strtod and strtof round correctly however
// long the digits, and its printf writes the exact binary value to any number
// of decimals. The fuzz target compares the program's conversions with these.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace miravel::fuzz {

// Val: blanks, tabs and line feeds taken out wherever they stand, then the
// leading decimal number as strtod reads it; 0 without one.
double ReferenceVal(std::string_view text);

// The strict conversion: the text without surrounding blanks, tabs and line
// feeds must be one decimal number that strtod reads to its very end.
std::optional<double> ReferenceStrictNumber(std::string_view text);

// Nearest whole number in the default rounding mode (ties to even), clamped to
// 16 bits; NaN gives 0.
std::int16_t ReferenceCInt(double value);

// The decimal form of a positive finite single that Str must choose: the fewest
// significant digits, at most 7, whose correctly rounded decimal reads back as
// the single, or the 7-digit rounding when none does.
struct ShortDecimal {
  std::string digits;  // significant digits, no leading or trailing zeros
  int exponent = 0;    // value = d.ddd × 10^exponent
  bool readsBack = false;
  float value = 0.0f;  // what the decimal reads back as
};
ShortDecimal ReferenceShortDecimal(float magnitude);

// Format "0.000" of a finite value: the exact binary value, half away from zero
// to three decimals, no minus sign on a result of zero.
std::string ReferenceFormat000(double value);

// Same value and same sign, so that -0 and 0 differ.
bool SameDouble(double a, double b);

}  // namespace miravel::fuzz
