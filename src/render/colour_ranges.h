#pragma once
// The section thicknesses the colour figure accepts, micrometres: from a tenth
// of a micrometre to a 10 mm slab.

namespace miravel {

inline constexpr double kMinThicknessUm = 0.1;
inline constexpr double kMaxThicknessUm = 10000.0;

}  // namespace miravel
