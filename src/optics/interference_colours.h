#pragma once
// The colour the microscope shows for a retardation Γ and a slow-axis angle χ,
// tabulated over Γ once per light, accessory and polars. The transmission at
// each wavelength of a linear retarder is, with C = cos 2χ and S = sin 2χ
// (polarisation_path.h),
//   c0 + c1·cos δ + (1 − cos δ)·(S²·c2 + C·S·c3) + sin δ·(S·c4 + C·c5),
// and colorimetry is linear in the spectrum, so the colour is
//   base + k0(Γ) + S²·q2(Γ) + S·q1(Γ) + C·S·q3(Γ) + C·q4(Γ)
// with base and the terms summed over the spectrum once: one table over Γ
// serves every χ. Crossed and parallel linear polars leave only base, q1 and
// q2.

#include <vector>

#include "optics/colour_science.h"
#include "optics/polarisation_path.h"

namespace miravel {

struct InterferenceLight {
  bool white = true;         // D65 daylight; otherwise one spectral line
  double lambdaNm = 589.3;   // the line's wavelength (nm) when not white
  double accessoryNm = 0.0;  // the accessory's retardation, slow NE–SW; 0: none
  // The accessory is the quartz wedge, whose retardation (accessoryNm at the
  // sodium D line) follows quartz's dispersion; the plates keep theirs.
  bool quartzWedge = false;
  Polars polars;  // crossed linear polars unless set
};

// One wavelength's share of the colour: the linear-sRGB weights of its light
// (D65 times the CIE observer for white light; the line's own colour,
// SpectralLineColour, for a spectral line), the polarised light's path at that
// wavelength and the linear- and elliptic-retarder terms it gives.
struct SpectralLine {
  double lambdaNm = 0.0;
  double rgb[3] = {};
  PolarisationPath path;
  LinearRetarderTerms terms;
  EllipticTerms elliptic;
};

// White light: the 81 samples of SpectralTable(); a spectral line: one.
std::vector<SpectralLine> SpectralLinesOf(const InterferenceLight& light);

// Terms at one retardation, linear sRGB. Floats keep the table in cache.
struct ColourTerms {
  float q1[3];  // × S
  float q2[3];  // × S²
};
// The terms that only an analyser at another angle than 0° or 90°, or
// circular polars, bring in.
struct ColourTermsBeyond {
  float q3[3];  // × C·S
  float q4[3];  // × C
  float k0[3];  // the part that depends on Γ alone
};

struct InterferenceTable {
  LinearRgb base;
  double stepNm = 1.0;     // retardation between entries
  double perStepNm = 1.0;  // its reciprocal, for the lookup
  // A spectral line repeats with period λ: the entries cover one period and
  // the lookup wraps. White light runs out into the high-order white: beyond
  // the last entry every order is averaged (tail).
  bool periodic = false;
  std::vector<ColourTerms> entries;
  ColourTerms tail{};
  // Empty for crossed or parallel linear polars, where these terms vanish;
  // otherwise one for each entry.
  std::vector<ColourTermsBeyond> beyond;
  ColourTermsBeyond beyondTail{};
};

// White light: 2 nm steps up to kWhiteTableEndNm, where the 5 nm colour sums
// have long settled on their averages. A spectral line: 256 steps per λ.
inline constexpr double kWhiteTableEndNm = 12000.0;

InterferenceTable BuildInterferenceTable(const InterferenceLight& light);

// Linear-light sRGB, not clipped, for retardation Γ (nm) and the crystal's
// slow direction at χ, given as cos 2χ and sin 2χ. Interpolated linearly
// between entries.
LinearRgb InterferenceColour(const InterferenceTable& table, double gammaNm, double cosTwoChi, double sinTwoChi);

}  // namespace miravel
