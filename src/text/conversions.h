#pragma once
// The rules by which the program turns field texts into numbers and numbers
// into texts. Every window and the renderer read and write through these, so a
// field means the same thing wherever it is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace miravel {

// Reads a decimal number (sign, digits, point, digits, exponent) from the start
// of the text. Blanks, tabs and line feeds are skipped wherever they stand; the
// number ends at the first character that cannot continue it. A text without a
// leading number gives 0. An exponent without digits is left out ("1e" reads
// 1). However many digits, the result is correctly rounded; a number beyond the
// range of a double gives ±infinity, one too small for it ±0.
double Val(std::string_view text);

// The whole text, apart from surrounding blanks, tabs and line feeds, must be
// one number: a sign, digits with an optional point (at least one digit) and an
// optional exponent with digits. Anything else, blanks inside included, gives
// no value. Out of range it gives ±infinity like Val.
std::optional<double> StrictNumber(std::string_view text);

// Rounds to the nearest whole number, ties to the even one, as a signed 16-bit
// integer. Values beyond the 16-bit range saturate to -32768 or 32767 and NaN
// gives 0, so every input has a defined result.
std::int16_t CInt(double value);

// The largest whole number not above the value.
double Int(double value);

// The shortest decimal text with at most 7 significant digits that reads back
// as the same single (the 7-digit rounding when none does), with a leading blank
// when the value is not negative and "-" when it is. Plain decimals while the
// decimal exponent lies in [-5, 7), with a zero before the point (" 0.5", not
// " .5"); otherwise an exponent form such as " 1E+15" or "-2.5E-07". Trailing
// zeros and a trailing point are left out; -0 reads " 0". Infinity and NaN give
// " Infinity", "-Infinity" and " NaN".
std::string Str(float value);
// All digits of a whole number, with the same leading blank or "-".
std::string Str(int value);

// Str without the leading blank.
std::string CStr(float value);
std::string CStr(int value);

// The exact binary value rounded (half away from zero) to three decimals with at
// least one digit before the point: 1.96 gives "1.960", 0 gives "0.000". A
// negative value that rounds to zero gives "0.000", never "-0.000". Non-finite
// values give "Infinity", "-Infinity" and "NaN".
std::string Format000(double value);

}  // namespace miravel
