#pragma once
// The field conversions shared by the figures: angles in degrees to the
// single radians of the figure, and the radius field to the projection scale.

#include <optional>
#include <string>

namespace miravel {

// degrees · π / 180 in double precision, stored single.
float DegreesToRadians(double degrees);

// The radius of view must leave a field to scan: a number (strict conversion)
// strictly between 0 and 180 degrees in magnitude whose projection scale is
// finite and non-zero. Anything else gives no scale, and no figure.
std::optional<float> FieldScaleOf(const std::string& radiusText);

}  // namespace miravel
