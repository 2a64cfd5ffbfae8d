#pragma once
// The colour the microscope shows for a retardation Γ and a slow-axis angle χ,
// tabulated over Γ once per light, plate and polars. The transmission at each
// wavelength is p0 + s²·p2(Γ) − s·p1(Γ) with s = sin 2χ (jones.h), and
// colorimetry is linear in the spectrum, so the colour is
//   base + s²·q2(Γ) + s·q1(Γ)
// with base, q1 and q2 summed over the spectrum once: one table over Γ serves
// every χ.

#include <vector>

#include "optics/colour_science.h"

namespace miravel {

struct InterferenceLight {
  bool white = true;                // D65 daylight; otherwise sodium light
  double plateRetardationNm = 0.0;  // 0: no accessory plate
  bool parallel = false;            // analyser parallel to the polariser
};

inline constexpr double kSodiumWavelengthNm = 589.0;

// Terms at one retardation, linear sRGB. Floats keep the table in cache.
struct ColourTerms {
  float q1[3];
  float q2[3];
};

struct InterferenceTable {
  LinearRgb base;
  double stepNm = 1.0;     // retardation between entries
  double perStepNm = 1.0;  // its reciprocal, for the lookup
  // Sodium light repeats with period λ: the entries cover one period and the
  // lookup wraps. White light runs out into the high-order white: beyond the
  // last entry every order is averaged (tail).
  bool periodic = false;
  std::vector<ColourTerms> entries;
  ColourTerms tail{};
};

// White light: 2 nm steps up to kWhiteTableEndNm, where the 5 nm colour sums
// have long settled on their averages. Sodium light: 256 steps per λ.
inline constexpr double kWhiteTableEndNm = 12000.0;

InterferenceTable BuildInterferenceTable(const InterferenceLight& light);

// Linear-light sRGB, not clipped, for retardation Γ (nm) and s = sin 2χ of
// the crystal's slow direction. Interpolated linearly between entries.
LinearRgb InterferenceColour(const InterferenceTable& table, double gammaNm, double sinTwoChi);

}  // namespace miravel
