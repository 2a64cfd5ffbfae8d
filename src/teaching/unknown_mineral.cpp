#include "teaching/unknown_mineral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "optics/look_down.h"
#include "optics/optic_angle.h"

namespace miravel {

namespace {

struct Vector3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

double Dot(const Vector3& p, const Vector3& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

Vector3 UnitOf(double theta, double phi) {
  return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

// The angle between two lines (not rays) through the origin, degrees.
double LineAngleDegrees(const Vector3& p, const Vector3& q) {
  return Degrees(std::acos(std::min(1.0, std::fabs(Dot(p, q)))));
}

// Four decimals, as a data sheet gives an index.
float FourDecimals(double index) { return static_cast<float>(std::round(index * 1e4) / 1e4); }

// A tenth of a degree: angles worked out by trigonometry are cut to it so
// that a last-bit difference between mathematical libraries does not show.
double TenthOfDegree(double degrees) { return std::round(degrees * 10.0) / 10.0; }

bool IsUniaxial(float alpha, float beta, float gamma) { return UniaxialIndices(alpha, beta, gamma); }

// The acute optic angle in degrees and whether Z bisects it (positive).
struct AcuteAngle {
  double degrees = 0.0;
  bool positive = true;
};
AcuteAngle AcuteOf(float alpha, float beta, float gamma) {
  const double twoVz = Degrees(OpticAngle(alpha, beta, gamma));
  return twoVz <= 90.0 ? AcuteAngle{twoVz, true} : AcuteAngle{180.0 - twoVz, false};
}

// A crystal of the catalogue's spread. For a biaxial one β follows from α, γ
// and Vz: the section normal to an optic axis is circular with radius β, and
// its direction in the XZ plane at Vz from X has 1/n² = cos²Vz/α² + sin²Vz/γ²
// (the indicatrix, Nesse, Introduction to Optical Mineralogy, ch. 10). Indices
// cut to four decimals can move a small 2V of a weakly birefringent crystal
// a long way, even out of the stated 10° to 80°: such draws are made again.
void DrawGeneratedIndices(SeededDraw& draw, float& alpha, float& beta, float& gamma) {
  for (;;) {
    const double birefringence =
        std::exp(draw.Uniform(std::log(kMinGeneratedBirefringence), std::log(kMaxGeneratedBirefringence)));
    const double a = FourDecimals(draw.Uniform(kMinGeneratedIndex, kMaxGeneratedIndex - birefringence));
    const double g = FourDecimals(a + birefringence);
    alpha = static_cast<float>(a);
    gamma = static_cast<float>(g);
    const bool uniaxial = draw.Below(4) == 0;
    const bool positive = draw.Below(2) == 0;
    if (uniaxial) {
      beta = positive ? alpha : gamma;
      return;
    }
    const int twoV = draw.Between(kMinGeneratedTwoV, kMaxGeneratedTwoV);
    const double vz = Radians(positive ? twoV / 2.0 : 90.0 - twoV / 2.0);
    beta = FourDecimals(1.0 / std::sqrt(std::cos(vz) * std::cos(vz) / (a * a) + std::sin(vz) * std::sin(vz) / (g * g)));
    if (!(alpha < beta && beta < gamma)) continue;
    const AcuteAngle drawn = AcuteOf(alpha, beta, gamma);
    if (drawn.positive == positive && std::fabs(drawn.degrees - twoV) <= 2.0 && drawn.degrees >= kMinGeneratedTwoV &&
        drawn.degrees <= kMaxGeneratedTwoV)
      return;
  }
}

LookDown LookDownOf(SectionKind kind) {
  switch (kind) {
    case SectionKind::AcuteBisectrix:
      return LookDown::AcuteBisectrix;
    case SectionKind::ObtuseBisectrix:
      return LookDown::ObtuseBisectrix;
    case SectionKind::OpticNormal:
      return LookDown::OpticNormal;
    case SectionKind::OpticAxis:
    case SectionKind::OffCentre:
      break;
  }
  return LookDown::OpticAxis;
}

// A direction tilt degrees off the axis (θa, φa), turned about it by the
// azimuth: cos t·A + sin t·(cos a·e1 + sin a·e2) in the axis's own frame.
Vector3 Tilted(const ViewAngles& axis, int tiltDegrees, int azimuthDegrees) {
  const double t = axis.theta, p = axis.phi;
  const Vector3 A = UnitOf(t, p);
  const Vector3 e1{std::cos(t) * std::cos(p), std::cos(t) * std::sin(p), -std::sin(t)};
  const Vector3 e2{-std::sin(p), std::cos(p), 0.0};
  const double ct = std::cos(Radians(tiltDegrees)), st = std::sin(Radians(tiltDegrees));
  const double ca = std::cos(Radians(azimuthDegrees)), sa = std::sin(Radians(azimuthDegrees));
  return {ct * A.x + st * (ca * e1.x + sa * e2.x), ct * A.y + st * (ca * e1.y + sa * e2.y),
          ct * A.z + st * (ca * e1.z + sa * e2.z)};
}

void AimOffCentre(SeededDraw& draw, UnknownMineral& u) {
  const bool uniaxial = IsUniaxial(u.alpha, u.beta, u.gamma);
  const ViewAngles first = *LookDownDirection(LookDown::OpticAxis, u.alpha, u.beta, u.gamma);
  const ViewAngles second = uniaxial ? first : *LookDownDirection(LookDown::SecondOpticAxis, u.alpha, u.beta, u.gamma);
  const std::array<Vector3, 3> frame{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
  for (;;) {
    const ViewAngles& axis = !uniaxial && draw.Below(2) == 1 ? second : first;
    const int tilt = draw.Between(kMinOffCentreDegrees, kMaxOffCentreDegrees);
    const int azimuth = draw.Between(0, 359);
    const Vector3 d = Tilted(axis, tilt, azimuth);
    const double thetaDegrees = TenthOfDegree(Degrees(std::acos(std::clamp(d.z, -1.0, 1.0))));
    double phiDegrees = TenthOfDegree(Degrees(std::atan2(d.y, d.x)));
    if (phiDegrees < 0.0) phiDegrees += 360.0;
    if (phiDegrees >= 360.0) phiDegrees -= 360.0;
    u.theta = DegreesToRadians(thetaDegrees);
    u.phi = DegreesToRadians(phiDegrees);
    const Vector3 view = UnitOf(u.theta, u.phi);
    const double offAxis = std::min(LineAngleDegrees(view, UnitOf(first.theta, first.phi)),
                                    LineAngleDegrees(view, UnitOf(second.theta, second.phi)));
    bool clear = offAxis >= kMinOffCentreDegrees - 0.1;
    for (const Vector3& axisOfFrame : frame)
      clear = clear && LineAngleDegrees(view, axisOfFrame) >= kOffCentreClearDegrees;
    if (clear) return;
  }
}

}  // namespace

const char* SectionKindName(SectionKind kind) {
  switch (kind) {
    case SectionKind::OpticAxis:
      return "optic axis";
    case SectionKind::AcuteBisectrix:
      return "acute bisectrix";
    case SectionKind::ObtuseBisectrix:
      return "obtuse bisectrix";
    case SectionKind::OpticNormal:
      return "optic normal";
    case SectionKind::OffCentre:
      return "off-centre optic axis";
  }
  return "";
}

UnknownMineral UnknownDraw::Next(UnknownSource source) {
  UnknownMineral u;
  if (source == UnknownSource::Catalogue) {
    const std::span<const MineralEntry> entries = MineralEntries();
    u.entry = &entries[draw_.Below(entries.size())];
    u.alpha = u.entry->alpha;
    u.beta = u.entry->beta;
    u.gamma = u.entry->gamma;
  } else {
    DrawGeneratedIndices(draw_, u.alpha, u.beta, u.gamma);
  }

  // A uniaxial crystal has one axis and no bisectrices.
  static constexpr SectionKind kBiaxialSections[] = {SectionKind::OpticAxis, SectionKind::AcuteBisectrix,
                                                     SectionKind::ObtuseBisectrix, SectionKind::OpticNormal,
                                                     SectionKind::OffCentre};
  static constexpr SectionKind kUniaxialSections[] = {SectionKind::OpticAxis, SectionKind::OpticNormal,
                                                      SectionKind::OffCentre};
  const bool uniaxial = IsUniaxial(u.alpha, u.beta, u.gamma);
  const std::span<const SectionKind> sections =
      uniaxial ? std::span<const SectionKind>(kUniaxialSections) : std::span<const SectionKind>(kBiaxialSections);
  u.section = sections[draw_.Below(sections.size())];

  if (u.section == SectionKind::OffCentre) {
    AimOffCentre(draw_, u);
  } else {
    LookDown target = LookDownOf(u.section);
    if (target == LookDown::OpticAxis && !uniaxial && draw_.Below(2) == 1) target = LookDown::SecondOpticAxis;
    const ViewAngles view = *LookDownDirection(target, u.alpha, u.beta, u.gamma);
    u.theta = view.theta;
    u.phi = view.phi;
  }
  u.stageDegrees = draw_.Between(0, 359);
  u.psi = DegreesToRadians(u.stageDegrees);
  u.thicknessUm = draw_.Between(kMinThicknessUm, kMaxThicknessUm);
  return u;
}

std::vector<UnknownMineral> DrawUnknowns(std::uint64_t seed, int count, UnknownSource source) {
  UnknownDraw draw(seed);
  std::vector<UnknownMineral> out;
  for (int i = 0; i < count; ++i) out.push_back(draw.Next(source));
  return out;
}

FigureInputs FigureInputsOf(const UnknownMineral& u, float R) {
  FigureInputs in;
  in.useIndices = true;
  in.grey = false;
  in.quality = 5;
  in.alpha = u.alpha;
  in.beta = u.beta;
  in.gamma = u.gamma;
  in.indicesTwoV = OpticAngle(u.alpha, u.beta, u.gamma);
  in.twoV = in.indicesTwoV;
  in.R = R;
  in.theta = u.theta;
  in.phi = u.phi;
  in.psi = u.psi;
  return in;
}

ColourSettings ColourSettingsOf(const UnknownMineral& u, ColourSettings colour) {
  colour.thicknessUm = u.thicknessUm;
  return colour;
}

}  // namespace miravel
