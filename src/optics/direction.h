#pragma once
// Directions in the crystal frame and the stored trigonometry of an angle pair.

#include <array>

#include "optics/single.h"

namespace miravel {

// The sines and cosines of a direction's polar angle and azimuth, each stored as
// a single. Computing them once lets a caller that meets the same direction many
// times (the direction of view, an optic axis) reuse exactly the same values.
struct DirectionTrig {
  Single sinPol, cosPol, sinAz, cosAz;
};

DirectionTrig TrigOf(float pol, float az);

// Four screen points: 0 and 1 the optic axes (from azimuth 0 and azimuth π),
// 2 and 3 their antipodes.
struct MelatopeSet {
  std::array<float, 4> x{};
  std::array<float, 4> y{};
};

// Polar angle and azimuth of a crystal direction, radians.
struct Direction {
  float pol = 0.0f;
  float az = 0.0f;
};

}  // namespace miravel
