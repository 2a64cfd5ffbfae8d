#pragma once
// What the core uses of the C++ library that the libc++ of Debian's emscripten
// (3.1.6, libc++ 13) lacks: the floating-point std::from_chars and
// std::to_chars, through which the text rules read and write every number, and
// std::ranges::equal. Force-included (-include) into the WebAssembly build only;
// each piece stands aside when the library has it.
//
// Emscripten's C library is musl: strtod and strtof round correctly however many
// digits they read, printf writes the exact binary value rounded to nearest, and
// the decimal point is always '.', so these give the results the standard asks
// of from_chars and to_chars. from_chars takes decimal numbers only (sign,
// digits, point, digits, exponent): the text rules pass nothing else.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#if defined(_LIBCPP_VERSION)
_LIBCPP_BEGIN_NAMESPACE_STD

#if _LIBCPP_VERSION < 200000
namespace libcxx_compat {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the longest decimal number at the start of [first, last) ends; first
// when there is none (no digit before the exponent).
inline const char* DecimalEnd(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  bool digits = false;
  for (; p != last && IsDigit(*p); ++p) digits = true;
  if (p != last && *p == '.') {
    for (++p; p != last && IsDigit(*p); ++p) digits = true;
  }
  if (!digits) return first;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && IsDigit(*e)) {
      while (e != last && IsDigit(*e)) ++e;
      p = e;
    }
  }
  return p;
}

// A value that needs infinity, or zero for a non-zero text, is out of range and
// leaves the target alone, as the standard says; subnormal results are values.
template <typename T, typename Parse>
from_chars_result Read(const char* first, const char* last, T& value, Parse parse) {
  const char* end = DecimalEnd(first, last);
  if (end == first) return {first, errc::invalid_argument};
  const string text(first, end);
  errno = 0;
  const T result = parse(text.c_str());
  if (errno == ERANGE && (result == 0 || isinf(result))) return {end, errc::result_out_of_range};
  value = result;
  return {end, errc{}};
}

}  // namespace libcxx_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return libcxx_compat::Read(first, last, value, [](const char* s) { return strtod(s, nullptr); });
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return libcxx_compat::Read(first, last, value, [](const char* s) { return strtof(s, nullptr); });
}
#endif

#if _LIBCPP_VERSION < 14000
namespace libcxx_compat {

// printf's forms are the ones the standard defines to_chars by.
inline to_chars_result Write(char* first, char* last, double value, chars_format fmt, int precision) {
  const char* format = fmt == chars_format::scientific ? "%.*e"
                       : fmt == chars_format::fixed    ? "%.*f"
                       : fmt == chars_format::hex      ? "%.*a"
                                                       : "%.*g";
  const auto room = static_cast<size_t>(last - first);
  const int written = snprintf(first, room, format, precision, value);
  // snprintf also writes a terminating zero, which must fit too.
  if (written < 0 || static_cast<size_t>(written) >= room) return {last, errc::value_too_large};
  return {first + written, errc{}};
}

// The shortest form: the fewest significant digits that read back as the
// value (found by asking printf for one digit more at a time), written as
// %f or %e would write them, whichever is shorter, %f on a tie (a whole
// number in %f form keeps every digit of its exact value).
template <typename T, typename Parse>
to_chars_result Shortest(char* first, char* last, T value, int maxDigits, Parse parse) {
  char text[64];
  if (!isfinite(value) || value == 0) {
    const int n = snprintf(text, sizeof text, "%g", static_cast<double>(value));
    if (n > last - first) return {last, errc::value_too_large};
    return {copy(text, text + n, first), errc{}};
  }
  int digits = 1;
  for (; digits < maxDigits; ++digits) {
    snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (parse(text) == value) break;
  }
  snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
  const string scientific = text;
  // The digits and the decimal exponent of that scientific form.
  const bool negative = scientific[0] == '-';
  const size_t e = scientific.find('e');
  string mantissa;
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') mantissa += scientific[i];
  const int exponent = atoi(scientific.c_str() + e + 1);
  string fixed = negative ? "-" : "";
  const int count = static_cast<int>(mantissa.size());
  if (exponent < 0) {
    fixed += "0." + string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
  } else if (exponent >= count - 1) {
    // A whole number in %f form has all its digits, exactly.
    snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    fixed = text;
  } else {
    fixed += mantissa.substr(0, static_cast<size_t>(exponent) + 1) + "." +
             mantissa.substr(static_cast<size_t>(exponent) + 1);
  }
  const string& shortest = fixed.size() <= scientific.size() ? fixed : scientific;
  if (static_cast<ptrdiff_t>(shortest.size()) > last - first) return {last, errc::value_too_large};
  return {copy(shortest.begin(), shortest.end(), first), errc{}};
}

}  // namespace libcxx_compat

inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
  return libcxx_compat::Write(first, last, value, fmt, precision);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
  return libcxx_compat::Shortest(first, last, value, 17, [](const char* s) { return strtod(s, nullptr); });
}

inline to_chars_result to_chars(char* first, char* last, float value) {
  return libcxx_compat::Shortest(first, last, value, 9, [](const char* s) { return strtof(s, nullptr); });
}

// A float widens to double exactly, so its digits are its own.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
  return libcxx_compat::Write(first, last, value, fmt, precision);
}
#endif

#if _LIBCPP_VERSION < 15000
namespace ranges {

struct EqualFn {
  template <typename R1, typename R2, typename Pred = std::equal_to<>>
  constexpr bool operator()(R1&& r1, R2&& r2, Pred pred = {}) const {
    return std::equal(std::begin(r1), std::end(r1), std::begin(r2), std::end(r2), pred);
  }
};
inline constexpr EqualFn equal{};

}  // namespace ranges
#endif

_LIBCPP_END_NAMESPACE_STD
#endif
