#include "render/angle_text.h"

#include <charconv>
#include <cmath>

#include "optics/single.h"
#include "render/figure_inputs.h"
#include "render/number_text.h"
#include "text/conversions.h"

namespace miravel {

std::string AngleFieldText(float radians) {
  // The reader multiplies by the single π, so the degrees are found with it.
  const double degrees = double{radians} * 180.0 / double{kPi};
  if (std::isfinite(degrees)) {
    for (int decimals = 0; decimals <= 9; ++decimals) {
      const std::string text = FixedText(degrees, decimals);
      if (DegreesToRadians(Val(text)) == radians) return text;
    }
  }
  // The shortest text that reads back as the double, "inf" or "nan" beyond.
  char text[48];
  const auto end = std::to_chars(text, text + sizeof text, degrees).ptr;
  return std::string(text, end);
}

}  // namespace miravel
