#pragma once
// A seed as the page passes it: a double, since JavaScript's numbers are.

#include <cstdint>

namespace miravel {

// The whole number below 2⁵³ the page means (every one a double holds
// exactly), held to 0 … 2⁵³; NaN, and anything below 0, is 0. Converting a
// double outside an integer's range is undefined, and traps in WebAssembly.
inline std::uint64_t SeedArgument(double seed) {
  constexpr double kLargest = 9007199254740992.0;  // 2⁵³
  if (!(seed > 0.0)) return 0;
  return static_cast<std::uint64_t>(seed < kLargest ? seed : kLargest);
}

}  // namespace miravel
