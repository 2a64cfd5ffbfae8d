#pragma once
// What the analyser passes: polariser, crystal, accessory and analyser in any
// setting, linear or circular polars, at one wavelength.

#include <optional>

#include "optics/jones_matrix.h"

namespace miravel {

struct Polars {
  // The analyser's vibration direction from the polariser (x), radians in
  // [0, π]: π/2 crossed, 0 parallel. It turns from x towards y, and y points
  // down the screen, so as seen it turns clockwise: the colour settings'
  // analyser, which turns anticlockwise (towards north) as the labels and the
  // readout show it, is π minus this angle (AnalyserScreenAngle).
  double analyserAngle = 1.57079632679489661923;
  // Circular polars: a quarter-wave plate after the polariser with its slow
  // axis at +45° and one before the analyser at −45°. Crossed they pass
  // sin²(δ/2), parallel cos²(δ/2), whatever the crystal's azimuth: no
  // isogyres. At other analyser angles the azimuth shows again.
  bool circular = false;
};

// Fraction of the polarised intensity the analyser passes. Light polarised
// along x meets, in order: the first quarter-wave plate (circular polars), the
// crystal, the accessory (slow direction NE–SW, kPlateSlowAngle, phase
// accessoryPhase), the second quarter-wave plate, and the analyser. The Jones
// matrices are multiplied out (Yariv & Yeh, Optical Waves in Crystals, ch. 5)
// and the analyser keeps the component along (cos A, sin A).
double MicroscopeTransmission(const Polars& polars, const JonesMatrix& crystal, double accessoryPhase);

// The quartz wedge: an accessory like the plates whose retardation grows as it
// slides in, from 0 to four orders.
inline constexpr double kQuartzWedgeMaxNm = 2240.0;

// A wedge retardation the accessory can have: finite and in [0, kQuartzWedgeMaxNm].
std::optional<double> QuartzWedgeRetardationNm(double requestedNm);

// The wedge's retardation at λ (nm) for its retardation wedgeNm at the sodium
// D line: the wedge is quartz, so Γ(λ) = Γ·Δn(λ)/Δn(589.3 nm) with Δn = ε − ω
// of Ghosh 1999 (dispersion.h); outside the data's 400–700 nm the
// birefringence at its ends.
double QuartzWedgeRetardationAt(double wedgeNm, double lambdaNm);

}  // namespace miravel
