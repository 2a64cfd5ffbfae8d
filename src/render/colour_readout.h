#pragma once
// What the colour figure shows at one point: the readout under the cursor.

#include <string>

#include "render/colour_figure.h"
#include "render/figure_inputs.h"

namespace miravel {

struct ColourReadout {
  bool inside = false;          // false: outside the field (or no field); nothing else is set
  double radiusDegrees = 0.0;   // the wave normal's angle from the direction of view
  double azimuthDegrees = 0.0;  // its screen azimuth, from east (the polariser) towards north, [0, 360)
  double thetaDegrees = 0.0;    // the wave normal in the crystal frame: polar angle from Z, [0, 180]
  double phiDegrees = 0.0;      // and azimuth from X towards Y, [0, 360)
  double nFast = 0.0;           // n′, the smaller index of the wave normal
  double nSlow = 0.0;           // n″, the larger
  double birefringence = 0.0;   // n″ − n′, as the colour figure takes it
  double retardationNm = 0.0;   // Γ, exactly the colour figure's value here (at the sodium D line in white light)
  int order = 0;                // interference order of Γ, 1 from Γ = 0 (InterferenceOrder)
  std::string colourName;       // Γ's Michel-Lévy colour: "first-order grey", "second-order blue", …
  // From the polariser (east) to the slow vibration, towards north, [0, 180);
  // NaN where the point has no slow direction: isotropic indices, or indices
  // out of order (β outside [α, γ]), for which the optic axes are undefined.
  // SlowDirectionText writes it.
  double slowToPolariserDegrees = 0.0;
  std::string dispersion;  // "no dispersion data" where dispersion matters and none is known
  // For the catalogue entry whose title states the other sign than its
  // indices give (kyanite), SignDisagreementNote's line; else empty.
  std::string signNote;
};

// The readout at figure coordinates (x, y) of the 300-system (the colour
// figure's device pixel (i, j) of an N-pixel figure is at x = (i + 0.5)·300/N − 0.5),
// for the figure these inputs and colour settings draw. Blank (inside false)
// strictly outside the field circle, on it, when the radius of view gives no
// field, or when the direction of view or the stage angle is no number (an
// angle beyond the single range), so no value read is ever NaN but the slow
// direction where there is none.
ColourReadout ReadColourAt(const FigureInputs& in, const ColourSettings& colour, double x, double y);

// The slow direction as the readout writes it: "slow 45.0° from P", or "slow —
// from P" where the point has none; a full stop whatever the C locale.
std::string SlowDirectionText(const ColourReadout& readout);

// The orders of the Michel-Lévy sequence end at the first-order red (the
// "sensitive tint") and its repeats, the minima of green-yellow light between
// crossed polars: every kOrderLengthNm of retardation (Sørensen, B. E. 2013,
// "A revised Michel-Lévy interference colour chart based on first-principles
// calculations", Eur. J. Mineral. 25, 5–10: the orders at 551 nm, the tint of
// passage of a 551 nm gypsum plate).
inline constexpr double kOrderLengthNm = 551.0;

// 1 + floor(Γ / kOrderLengthNm) for Γ ≥ 0; non-finite Γ gives 0.
int InterferenceOrder(double retardationNm);

// The name of Γ's colour on the Michel-Lévy chart: the interference colour of
// Γ in white light between crossed polars without a plate, the slow direction
// at 45° to the polars, named with its order. This, not the colour under a
// plate or in sodium light, is the colour the chart and the lecture call it by.
std::string MichelLevyName(double retardationNm);

// The name of a computed interference colour (sRGB bytes) with its order:
// "first-order grey", "second-order blue", "high-order white". The hue is the
// CIELAB hue angle of the colour (CIE 15:2004, D65 white), a low chroma reads
// as black, grey or white by lightness; orders beyond the fourth read as
// "high-order".
std::string InterferenceColourName(unsigned r, unsigned g, unsigned b, int order);

}  // namespace miravel
