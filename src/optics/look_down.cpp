#include "optics/look_down.h"

#include <cmath>

#include "optics/optic_angle.h"
#include "optics/single.h"

namespace miravel {

namespace {

struct Vector3 {
  double x, y, z;
};

double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Vz at or below 45°: Z bisects the acute angle of the axes (optically
// positive). At exactly 45° both angles are right angles and Z is taken.
bool ZIsAcute(float alpha, float beta, float gamma) { return TanVz(alpha, beta, gamma) <= 1.0f; }

// The axis half-angle as TrigOfAxes stores it, from the figure's 2V.
float AxisPolarAngle(float alpha, float beta, float gamma) { return Single(OpticAngle(alpha, beta, gamma) / 2.0).f(); }

constexpr Vector3 kX{1.0, 0.0, 0.0};
constexpr Vector3 kZ{0.0, 0.0, 1.0};

// An angle as stored for the fields: −0 (an optic angle of zero halved, say)
// becomes +0, so that no field reads "-0".
float WithoutNegativeZero(float angle) { return angle + 0.0f; }

// Below this length the direction of view is taken to lie along the trace's
// direction: the stored single angles place a direction to about 1e-7.
constexpr double kNoTrace = 1e-6;

}  // namespace

bool AimableIndices(float alpha, float beta, float gamma) {
  if (!std::isfinite(alpha) || !std::isfinite(beta) || !std::isfinite(gamma)) return false;
  return alpha > 0.0f && alpha <= beta && beta <= gamma && alpha < gamma;
}

bool UniaxialIndices(float alpha, float beta, float gamma) {
  return AimableIndices(alpha, beta, gamma) && (alpha == beta || beta == gamma);
}

bool LookDownApplies(LookDown target, float alpha, float beta, float gamma) {
  if (!AimableIndices(alpha, beta, gamma)) return false;
  return target != LookDown::SecondOpticAxis || !UniaxialIndices(alpha, beta, gamma);
}

std::optional<ViewAngles> LookDownDirection(LookDown target, float alpha, float beta, float gamma) {
  if (!LookDownApplies(target, alpha, beta, gamma)) return std::nullopt;
  const ViewAngles alongZ{0.0f, 0.0f}, alongX{kHalfPi, 0.0f};
  switch (target) {
    case LookDown::OpticAxis:
      return ViewAngles{WithoutNegativeZero(AxisPolarAngle(alpha, beta, gamma)), 0.0f};
    case LookDown::SecondOpticAxis:
      return ViewAngles{WithoutNegativeZero(AxisPolarAngle(alpha, beta, gamma)), kPi};
    case LookDown::AcuteBisectrix:
      return ZIsAcute(alpha, beta, gamma) ? alongZ : alongX;
    case LookDown::ObtuseBisectrix:
      return ZIsAcute(alpha, beta, gamma) ? alongX : alongZ;
    case LookDown::OpticNormal:
      return ViewAngles{kHalfPi, kHalfPi};
  }
  return std::nullopt;
}

std::optional<float> DiagonalRotation(float alpha, float beta, float gamma, float theta, float phi) {
  if (!AimableIndices(alpha, beta, gamma)) return std::nullopt;
  // A direction of view that is no direction has no trace to turn.
  if (!std::isfinite(theta) || !std::isfinite(phi)) return std::nullopt;
  const double t = theta, p = phi;
  // The pole's frame: e1 towards increasing θ, e2 towards increasing φ.
  const Vector3 e1{std::cos(t) * std::cos(p), std::cos(t) * std::sin(p), -std::sin(t)};
  const Vector3 e2{-std::sin(p), std::cos(p), 0.0};
  double u = 0.0, v = 0.0;
  if (UniaxialIndices(alpha, beta, gamma)) {
    // The optic axis: Z when α = β, X when β = γ.
    const Vector3& axis = alpha == beta ? kZ : kX;
    u = Dot(axis, e1);
    v = Dot(axis, e2);
  } else {
    // The XZ plane meets the screen's plane along N × Y, whose components
    // in the pole's frame are (−cos φ, cos θ·sin φ).
    u = -std::cos(p);
    v = std::cos(t) * std::sin(p);
    if (std::hypot(u, v) < kNoTrace) {
      // Seen along Y: the acute bisectrix lies in the section.
      const Vector3& bisectrix = ZIsAcute(alpha, beta, gamma) ? kZ : kX;
      u = Dot(bisectrix, e1);
      v = Dot(bisectrix, e2);
    }
  }
  if (std::hypot(u, v) < kNoTrace) return std::nullopt;
  // The stage adds ψ to every azimuth; NE–SW is the azimuth −45° (screen y
  // points down) or +135°.
  const double pi = std::acos(-1.0);
  double psi = std::fmod(-pi / 4.0 - std::atan2(v, u), pi);
  if (psi < 0.0) psi += pi;
  const float stored = Single(psi).f();
  // A value just below π can round up to it in single precision.
  return stored >= Single(pi).f() ? 0.0f : WithoutNegativeZero(stored);
}

const char* LookDownExplanation(LookDown target) {
  switch (target) {
    case LookDown::OpticAxis:
      return "Centres an optic axis: for a uniaxial (+) crystal Z (θ 0°), for a uniaxial (−) one X (θ 90°, φ 0°, "
             "so calcite's axis lies at θ 90°), for a biaxial one the axis at θ = Vz, φ 0° in the XZ plane; "
             "θ from Z and φ from X towards Y, the indicatrix axes X, Y, Z carrying α, β, γ.";
    case LookDown::SecondOpticAxis:
      return "Centres a biaxial crystal's other optic axis, at θ = Vz, φ 180°: the indicatrix's two-fold symmetry "
             "about Z carries one axis onto the other, so its figure is the first axis's.";
    case LookDown::AcuteBisectrix:
      return "Looks along the acute bisectrix: Z (θ 0°) when 2Vz ≤ 90° (optically +), else X (θ 90°, φ 0°); "
             "for a uniaxial crystal, its optic axis.";
    case LookDown::ObtuseBisectrix:
      return "Looks along the obtuse bisectrix: X (θ 90°, φ 0°) when 2Vz ≤ 90° (optically +), else Z (θ 0°); "
             "for a uniaxial crystal, a direction normal to its optic axis.";
    case LookDown::OpticNormal:
      return "Looks along Y (θ 90°, φ 90°), normal to the optic-axial plane: the flash figure.";
  }
  return "";
}

}  // namespace miravel
