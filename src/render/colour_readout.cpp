#include "render/colour_readout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "minerals/title_sign.h"
#include "optics/cielab.h"
#include "optics/field_circle.h"
#include "optics/screen_waves.h"
#include "optics/section_indices.h"
#include "optics/vibration.h"
#include "render/colour_pixel.h"
#include "render/figure_caption.h"
#include "render/number_text.h"

namespace miravel {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// An angle in degrees reduced into [0, period).
double Reduced(double degrees, double period) {
  double r = std::fmod(degrees, period);
  if (r < 0.0) r += period;
  // A tiny negative remainder plus the period rounds to the period itself.
  return r >= period ? 0.0 : r;
}

// The two indices of the wave normal s (crystal components) from Fresnel's
// equation of wave normals, Σ s_i² / (1/n² − 1/n_i²) = 0 (Born & Wolf,
// Principles of Optics, §15.3.3): with u = 1/n² and a, b, c = 1/α², 1/β², 1/γ²,
//   u² − P·u + Q = 0,  P = s_x²(b + c) + s_y²(a + c) + s_z²(a + b),
//                      Q = s_x²·b·c + s_y²·a·c + s_z²·a·b.
// The smaller root is taken as Q over the larger, free of cancellation.
void FresnelIndices(const PrincipalIndices& n, const Vec3& s, double& nFast, double& nSlow) {
  const double a = 1.0 / (n.alpha * n.alpha), b = 1.0 / (n.beta * n.beta), c = 1.0 / (n.gamma * n.gamma);
  const double xx = s.x * s.x, yy = s.y * s.y, zz = s.z * s.z;
  const double P = xx * (b + c) + yy * (a + c) + zz * (a + b);
  const double Q = xx * b * c + yy * a * c + zz * a * b;
  const double uLarge = (P + std::sqrt(std::max(0.0, P * P - 4.0 * Q))) / 2.0;
  nFast = 1.0 / std::sqrt(uLarge);
  nSlow = 1.0 / std::sqrt(Q / uLarge);
}

const char* const kOrdinals[] = {"first", "second", "third", "fourth"};

}  // namespace

int InterferenceOrder(double retardationNm) {
  if (!std::isfinite(retardationNm) || retardationNm < 0.0) return 0;
  const double order = 1.0 + std::floor(retardationNm / kOrderLengthNm);
  return order > 1e6 ? 1000000 : static_cast<int>(order);
}

std::string InterferenceColourName(unsigned r, unsigned g, unsigned b, int order) {
  const Lab lab = LabFromLinearSrgb({SrgbDecode(r / 255.0), SrgbDecode(g / 255.0), SrgbDecode(b / 255.0)});
  // Below a chroma of 20 a colour reads as neutral: black, grey or white by
  // lightness. Beyond the fourth order the orders mix into the high-order
  // white, whose lightness is that of half the light (L* 76), so a neutral
  // there is white. Else the hue angle names the colour, the bounds lying
  // between the hues of the named colours (sRGB red 40°, yellow 103°, green
  // 136°, cyan 196°, blue 306°, magenta 328°). The chart's first-order red is
  // a magenta red, so red reaches down to 317°, midway between magenta and
  // blue; violet lies between that and 300°.
  const double C = lab.Chroma(), h = lab.Hue();
  const char* name = nullptr;
  if (C < 20.0) {
    name = lab.L < 20.0 ? "black" : (lab.L < 82.0 && order <= 4) ? "grey" : "white";
  } else if (h >= 317.0 || h < 45.0) {
    name = "red";
  } else if (h < 75.0) {
    name = "orange";
  } else if (h < 115.0) {
    name = "yellow";
  } else if (h < 170.0) {
    name = "green";
  } else if (h < 225.0) {
    name = "blue-green";
  } else if (h < 300.0) {
    name = "blue";
  } else {
    name = "violet";
  }
  if (order < 1) return name;
  if (order > 4) return std::string("high-order ") + name;
  return std::string(kOrdinals[order - 1]) + "-order " + name;
}

std::string MichelLevyName(double retardationNm) {
  // The slow direction at 45° to the polars: sin 2χ = 1.
  const LinearRgb c = InterferenceColour(*ColourTableFor(ColourSettings{}), retardationNm, 0.0, 1.0);
  return InterferenceColourName(SrgbByte(c.r), SrgbByte(c.g), SrgbByte(c.b), InterferenceOrder(retardationNm));
}

std::string SlowDirectionText(const ColourReadout& r) {
  if (!std::isfinite(r.slowToPolariserDegrees)) return "slow — from P";
  return "slow " + FixedText(r.slowToPolariserDegrees, 1) + "° from P";
}

ColourReadout ReadColourAt(const FigureInputs& in, const ColourSettings& colour, double x, double y) {
  ColourReadout out;
  if (!in.R || !InsideField(x, y)) return out;
  if (!std::isfinite(in.theta) || !std::isfinite(in.phi) || !std::isfinite(in.psi)) return out;
  const ColourPointSetup setup = SetUpColourPoints(in, colour);
  const PointOptics optics = OpticsAtPoint(setup, x, y);
  out.inside = true;

  const double dx = x - kFieldCentreX, dy = y - kFieldCentreY;
  // Screen y points down, so north is −y.
  out.azimuthDegrees = dx == 0.0 && dy == 0.0 ? 0.0 : Reduced(std::atan2(-dy, dx) * kDegrees, 360.0);

  // The wave normal in the pole's frame (e1, e2, N): the pixel's own under the
  // stereographic projection (beyond 90° too), the ray's mean wave under an
  // objective; then in the crystal's.
  const Vec3 f = colour.objective ? optics.s : ScreenFrameAt(x, y, *in.R, setup.view).s;
  // Under an objective the point names the wave normal of the index β, which
  // indices that are no refractive indices (β negative, say) leave undefined:
  // nothing to read there.
  if (!std::isfinite(f.x) || !std::isfinite(f.y) || !std::isfinite(f.z)) return ColourReadout{};
  const double(&F)[3][3] = setup.frame;
  Vec3 s{F[0][0] * f.x + F[0][1] * f.y + F[0][2] * f.z, F[1][0] * f.x + F[1][1] * f.y + F[1][2] * f.z,
         F[2][0] * f.x + F[2][1] * f.y + F[2][2] * f.z};
  // The pole's stored single sines and cosines leave the frame unit only to
  // about 1e-7; Fresnel's equation wants a unit wave normal.
  const double length = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
  s = {s.x / length, s.y / length, s.z / length};
  out.radiusDegrees = std::acos(std::clamp(f.z, -1.0, 1.0)) * kDegrees;
  out.thetaDegrees = std::acos(std::clamp(s.z, -1.0, 1.0)) * kDegrees;
  out.phiDegrees = s.x == 0.0 && s.y == 0.0 ? 0.0 : Reduced(std::atan2(s.y, s.x) * kDegrees, 360.0);
  FresnelIndices(setup.reference.indices, s, out.nFast, out.nSlow);

  // The colour figure's own values at this point.
  out.birefringence = optics.nSlow - optics.nFast;
  out.retardationNm = optics.retardationNm;
  out.order = InterferenceOrder(out.retardationNm);
  out.colourName = BeyondGrazingIncidence(setup, x, y) ? "beyond grazing incidence" : MichelLevyName(out.retardationNm);
  // 2χ from the polariser towards y on the screen; north is the other way.
  const double chiScreen = std::atan2(optics.slow.sin, optics.slow.cos) / 2.0;
  // An isotropic crystal vibrates alike in every direction: the angle the
  // optics leave is rounding noise, not a slow direction.
  const bool isotropic = in.alpha == in.beta && in.beta == in.gamma;
  out.slowToPolariserDegrees = isotropic || !std::isfinite(chiScreen) ? std::numeric_limits<double>::quiet_NaN()
                                                                      : Reduced(-chiScreen * kDegrees, 180.0);
  if (DispersionMatters(colour) && !DispersionApplies(in, colour)) out.dispersion = "no dispersion data";
  out.signNote = SignDisagreementNoteFor(in.alpha, in.beta, in.gamma);
  return out;
}

}  // namespace miravel
