#include "reference_conversions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace miravel::fuzz {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod also reads hexadecimal, "inf" and "nan"; the decimal rules read only
// a number that begins with a digit or with a point and a digit. "0x" reads as
// the 0 before the x.
enum class Start { None, Decimal, HexZero };

Start StartOf(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) return Start::HexZero;
  if (i < s.size() && IsDigit(s[i])) return Start::Decimal;
  if (i + 1 < s.size() && s[i] == '.' && IsDigit(s[i + 1])) return Start::Decimal;
  return Start::None;
}

}  // namespace

double ReferenceVal(std::string_view text) {
  std::string s;
  for (const char c : text)
    if (!IsBlank(c)) s += c;
  switch (StartOf(s)) {
    case Start::None:
      return 0.0;
    case Start::HexZero:
      return s.front() == '-' ? -0.0 : 0.0;
    case Start::Decimal:
      break;
  }
  return std::strtod(s.c_str(), nullptr);
}

std::optional<double> ReferenceStrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const std::string core(text);
  if (StartOf(core) != Start::Decimal) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(core.c_str(), &end);
  if (end != core.c_str() + core.size()) return std::nullopt;
  return value;
}

std::int16_t ReferenceCInt(double value) {
  if (std::isnan(value)) return 0;
  const double nearest = std::nearbyint(value);
  if (nearest < -32768.0) return -32768;
  if (nearest > 32767.0) return 32767;
  return static_cast<std::int16_t>(nearest);
}

ShortDecimal ReferenceShortDecimal(float magnitude) {
  char text[32];
  ShortDecimal d;
  for (int digits = 1; digits <= 7; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, double{magnitude});
    d.value = std::strtof(text, nullptr);
    d.readsBack = d.value == magnitude;
    if (d.readsBack) break;
  }
  // text is d.dddddde±xx
  char* exponent = nullptr;
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == 'e') {
      exponent = p + 1;
      break;
    }
    if (IsDigit(*p)) d.digits += *p;
  }
  d.exponent = static_cast<int>(std::strtol(exponent, nullptr, 10));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string ReferenceFormat000(double value) {
  // Every double's exact decimal expansion ends within 1074 decimals.
  std::vector<char> exact(1100 + 310);
  std::snprintf(exact.data(), exact.size(), "%.1074f", std::fabs(value));
  const std::string text(exact.data());
  const std::size_t point = text.find('.');
  std::string rounded = text.substr(0, point) + text.substr(point + 1, 3);
  // The rest is at least half a thousandth exactly when its first digit is 5 or more.
  if (text[point + 4] >= '5') {
    std::size_t i = rounded.size();
    while (i > 0 && rounded[i - 1] == '9') rounded[--i] = '0';
    if (i == 0) {
      rounded.insert(rounded.begin(), '1');
    } else {
      ++rounded[i - 1];
    }
  }
  const bool zero = rounded.find_first_not_of('0') == std::string::npos;
  std::string out = value < 0.0 && !zero ? "-" : "";
  out.append(rounded, 0, rounded.size() - 3).append(".").append(rounded, rounded.size() - 3, 3);
  return out;
}

bool SameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace miravel::fuzz
