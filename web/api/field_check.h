#pragma once
// What the web page accepts in its fields. Each field must hold one number, as
// miravel-render asks of its options, so a page link and a render command read
// alike; the number must also be one the figure can use.

#include <string_view>

#include "render/figure_settings.h"

namespace miravel {

enum class FieldProblem : int {
  kNone = 0,
  kEmpty = 1,           // nothing but blanks
  kNotANumber = 2,      // not one number from end to end
  kTooLarge = 3,        // beyond the range of a single
  kNotPositive = 4,     // a refractive index of 0 or below
  kRadiusRange = 5,     // a radius of view outside (0°, 180°)
  kQualityRange = 6,    // an image quality outside 1 to 32767
  kThicknessRange = 7,  // a section thinner or thicker than the colour figure takes
};

FieldProblem CheckField(Field field, std::string_view text);

// The colour figure's section thickness in micrometres, kMinThicknessUm to
// kMaxThicknessUm, held as a double (miravel-render's --thickness).
FieldProblem CheckThickness(std::string_view text);

// The isogyre figure's image quality, a grid step in pixels from 1 to 32767,
// rounded as the program stores it (miravel-render's --quality).
FieldProblem CheckQuality(std::string_view text);

}  // namespace miravel
