#pragma once
// The two text rules of the data window's captions. Texts are UTF-8 and hold
// the signs the user sees: ∼ (U+223C) between the bounds, ° after degrees.

#include <cstdint>
#include <string>

namespace miravel {

// Both values with three decimals, as given, whatever their order:
// 1.96 and 2.015 give "1.960 ∼ 2.015".
std::string RangeText(float x, float y);

// Whole degrees: 82 and 83 give "82° ∼ 83°", 120 and 240 "120° ∼ 240°".
std::string TwoVRangeText(std::int16_t m, std::int16_t n);

}  // namespace miravel
