#include "render/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace miravel {

namespace {

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "—";
  return value > 0.0 ? "∞" : "−∞";
}

// A "-" before nothing but zeros (and a point) is dropped: -0.0 is 0.
std::string WithoutNegativeZero(std::string text) {
  if (!text.empty() && text[0] == '-' &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; }))
    text.erase(0, 1);
  return text;
}

}  // namespace

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // The largest double has 309 digits before the point.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::clamp(decimals, 0, 17));
  if (result.ec != std::errc()) return NonFiniteText(std::nan(""));
  return WithoutNegativeZero(std::string(buffer, result.ptr));
}

std::string TenthsText(double value) {
  std::string text = FixedText(value, 1);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

std::string ShortText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  if (result.ec != std::errc()) return NonFiniteText(std::nan(""));
  return WithoutNegativeZero(std::string(buffer, result.ptr));
}

}  // namespace miravel
