#include "ui/window_placement.h"

#include <cstdint>

#include "text/conversions.h"

namespace miravel {

WindowPlaces PlaceWindows(const WindowSizes& sizes, float screenWidth, float screenHeight) {
  const float W = screenWidth;
  const float H = screenHeight;
  WindowPlaces at{};
  at.form1Left = 0.0f;
  at.form2Left = (W - sizes.form2Width) / 2.0f;
  at.form3Left = (W - sizes.form3Width) / 2.0f;
  // The pair's height is held as a 16-bit whole number of twips.
  const std::int16_t h = CInt(sizes.form2Height + sizes.form3Height);
  at.form3Top = h > H ? 0.0f : (H - h) / 2.0f;
  at.form2Top = at.form3Top + sizes.form3Height;
  at.form1Top = sizes.form1Height + at.form3Top > H ? 0.0f : at.form3Top;
  return at;
}

}  // namespace miravel
