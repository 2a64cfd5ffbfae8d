#include "minerals/range_text.h"

#include "text/conversions.h"

namespace miravel {
namespace {

constexpr const char* kBetween = " \u223C ";
constexpr const char* kDegree = "\u00B0";

}  // namespace

std::string RangeText(float x, float y) { return Format000(x) + kBetween + Format000(y); }

std::string TwoVRangeText(std::int16_t m, std::int16_t n) {
  return CStr(int{m}) + kDegree + kBetween + CStr(int{n}) + kDegree;
}

}  // namespace miravel
