// Aiming the microscope: each preset's direction of view against the textbook
// geometry of the indicatrix, checked where the figure puts the melatopes.
#include "optics/look_down.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "minerals/catalogue.h"
#include "optics/optic_angle.h"
#include "optics/view_geometry.h"

namespace miravel {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Vz from cos²Vz = α²(γ² − β²) / (β²(γ² − α²)) (Nesse, Introduction to
// Optical Mineralogy, eq. 11.1, written for Vz).
double AnalyticVz(double a, double b, double g) {
  return std::acos(std::sqrt(a * a * (g * g - b * b) / (b * b * (g * g - a * a))));
}

const float kR = FieldScale(40.0f);

struct Aim {
  const char* name;
  float alpha, beta, gamma;
};

void PrintTo(const Aim& aim, std::ostream* os) { *os << aim.name; }

std::vector<Aim> CatalogueAims(bool biaxialOnly) {
  std::vector<Aim> aims;
  for (const MineralEntry& e : MineralEntries())
    if (!biaxialOnly || e.kind == OpticKind::Biaxial) aims.push_back({e.title, e.alpha, e.beta, e.gamma});
  return aims;
}

class CatalogueAim : public testing::TestWithParam<Aim> {};
class BiaxialAim : public testing::TestWithParam<Aim> {};

TEST_P(CatalogueAim, PresetsGiveTheIndicatrixDirections) {
  const Aim m = GetParam();
  const bool uniaxial = m.alpha == m.beta || m.beta == m.gamma;
  const double vz = m.alpha == m.beta   ? 0.0
                    : m.beta == m.gamma ? std::numbers::pi / 2
                                        : AnalyticVz(m.alpha, m.beta, m.gamma);
  const bool positive = vz <= std::numbers::pi / 4;

  const auto axis = LookDownDirection(LookDown::OpticAxis, m.alpha, m.beta, m.gamma);
  ASSERT_TRUE(axis);
  EXPECT_NEAR(axis->theta, vz, 2e-6);
  EXPECT_EQ(axis->phi, 0.0f);

  const auto second = LookDownDirection(LookDown::SecondOpticAxis, m.alpha, m.beta, m.gamma);
  EXPECT_EQ(second.has_value(), !uniaxial);
  if (second) {
    EXPECT_EQ(second->theta, axis->theta);
    EXPECT_NEAR(second->phi, std::numbers::pi, 1e-6);
  }

  // The acute bisectrix is Z for a positive crystal, X for a negative one.
  const auto bxa = LookDownDirection(LookDown::AcuteBisectrix, m.alpha, m.beta, m.gamma);
  const auto bxo = LookDownDirection(LookDown::ObtuseBisectrix, m.alpha, m.beta, m.gamma);
  ASSERT_TRUE(bxa && bxo);
  EXPECT_NEAR(bxa->theta, positive ? 0.0 : 90 * kDeg, 1e-6);
  EXPECT_NEAR(bxo->theta, positive ? 90 * kDeg : 0.0, 1e-6);
  EXPECT_EQ(bxa->phi, 0.0f);
  EXPECT_EQ(bxo->phi, 0.0f);

  const auto normal = LookDownDirection(LookDown::OpticNormal, m.alpha, m.beta, m.gamma);
  ASSERT_TRUE(normal);
  EXPECT_NEAR(normal->theta, 90 * kDeg, 1e-6);
  EXPECT_NEAR(normal->phi, 90 * kDeg, 1e-6);
}

// The figure keeps its angles single: the arc cosine of a dot product just
// below 1 is at least acos(1 − 2⁻²⁴) ≈ 3.5e-4 rad, which R·tan(ρ/2) puts
// 0.07 px from the centre at a 40° field. A melatope "at the centre" is
// within that.
const float kCentreTolerance = float(kR * std::tan(std::acos(1.0 - std::ldexp(1.0, -23)) / 2.0) * 1.5);

// Drawn from the preset, the figure's melatopes sit at the centre (an axis)
// or symmetric about it (a bisectrix), whatever the stage rotation. About Z
// the two axes are symmetric; about X the first axis and the second's
// antipode, which emerge on the near side.
TEST_P(CatalogueAim, MelatopesSitWhereThePresetAimsThem) {
  const Aim m = GetParam();
  const float twoV = OpticAngle(m.alpha, m.beta, m.gamma);
  for (float psi : {0.0f, 2.0f, kPi}) {
    const ViewAngles axis = *LookDownDirection(LookDown::OpticAxis, m.alpha, m.beta, m.gamma);
    const MelatopeSet atAxis = ScreenMelatopes(twoV, axis.theta, axis.phi, psi, kR);
    EXPECT_NEAR(atAxis.x[0], 150.0f, kCentreTolerance) << m.name;
    EXPECT_NEAR(atAxis.y[0], 150.0f, kCentreTolerance) << m.name;
    if (const auto second = LookDownDirection(LookDown::SecondOpticAxis, m.alpha, m.beta, m.gamma)) {
      const MelatopeSet at = ScreenMelatopes(twoV, second->theta, second->phi, psi, kR);
      EXPECT_NEAR(at.x[1], 150.0f, kCentreTolerance) << m.name;
      EXPECT_NEAR(at.y[1], 150.0f, kCentreTolerance) << m.name;
    }
    for (LookDown bisectrix : {LookDown::AcuteBisectrix, LookDown::ObtuseBisectrix}) {
      const ViewAngles v = *LookDownDirection(bisectrix, m.alpha, m.beta, m.gamma);
      const MelatopeSet set = ScreenMelatopes(twoV, v.theta, v.phi, psi, kR);
      const std::size_t mirror = v.theta == 0.0f ? 1 : 3;
      EXPECT_NEAR(set.x[0] + set.x[mirror], 300.0f, kCentreTolerance) << m.name;
      EXPECT_NEAR(set.y[0] + set.y[mirror], 300.0f, kCentreTolerance) << m.name;
      // Off the centre, unless the axis is the direction of view.
      if (twoV != 0.0f && twoV != kPi) {
        EXPECT_GT(std::hypot(set.x[0] - 150.0f, set.y[0] - 150.0f), 10.0f);
      }
    }
  }
}

// The circle through three points as centre and radius; infinite radius when
// they are in line.
void Circumcircle(const double (&x)[3], const double (&y)[3], double& cx, double& cy, double& r) {
  const double d = 2.0 * (x[0] * (y[1] - y[2]) + x[1] * (y[2] - y[0]) + x[2] * (y[0] - y[1]));
  const double q[3] = {x[0] * x[0] + y[0] * y[0], x[1] * x[1] + y[1] * y[1], x[2] * x[2] + y[2] * y[2]};
  cx = (q[0] * (y[1] - y[2]) + q[1] * (y[2] - y[0]) + q[2] * (y[0] - y[1])) / d;
  cy = (q[0] * (x[2] - x[1]) + q[1] * (x[0] - x[2]) + q[2] * (x[1] - x[0])) / d;
  r = d == 0.0 ? std::numeric_limits<double>::infinity() : std::hypot(x[0] - cx, y[0] - cy);
}

// In the 45° position the optic-axial plane's trace runs NE–SW at the centre:
// the great circle through the axes and their antipodes projects onto the
// diagonal x + y = 300, or onto a circle whose centre lies on the other
// diagonal x = y. Three of the four points are used, the one farthest out
// (the antipode of the direction of view, at infinity) left out.
TEST_P(BiaxialAim, FortyFivePositionSetsThePlaneOnTheDiagonal) {
  const Aim m = GetParam();
  const float twoV = OpticAngle(m.alpha, m.beta, m.gamma);
  const ViewAngles views[] = {*LookDownDirection(LookDown::OpticAxis, m.alpha, m.beta, m.gamma),
                              *LookDownDirection(LookDown::SecondOpticAxis, m.alpha, m.beta, m.gamma),
                              *LookDownDirection(LookDown::AcuteBisectrix, m.alpha, m.beta, m.gamma),
                              *LookDownDirection(LookDown::ObtuseBisectrix, m.alpha, m.beta, m.gamma),
                              {float(30 * kDeg), float(40 * kDeg)},
                              {float(70 * kDeg), float(200 * kDeg)}};
  for (const ViewAngles& v : views) {
    const auto psi = DiagonalRotation(m.alpha, m.beta, m.gamma, v.theta, v.phi);
    ASSERT_TRUE(psi) << m.name;
    EXPECT_GE(*psi, 0.0f);
    EXPECT_LT(*psi, kPi);
    const MelatopeSet s = ScreenMelatopes(twoV, v.theta, v.phi, *psi, kR);
    int farthest = 0;
    double radius[4];
    for (int i = 0; i < 4; ++i) {
      radius[i] = std::hypot(s.x[i] - 150.0, s.y[i] - 150.0);
      if (!(radius[i] <= radius[farthest])) farthest = i;
    }
    double x[3], y[3], reach = 0.0;
    for (int i = 0, j = 0; i < 4; ++i) {
      if (i == farthest) continue;
      x[j] = s.x[i] - 150.0;
      y[j++] = s.y[i] - 150.0;
      reach = std::max(reach, radius[i]);
    }
    double cx = 0.0, cy = 0.0, r = 0.0;
    Circumcircle(x, y, cx, cy, r);
    if (r > 50.0 * reach) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(x[j] + y[j], 0.0, 2.0 * kCentreTolerance + 1e-4 * std::hypot(x[j], y[j]))
            << m.name << " θ " << v.theta;
      }
    } else {
      EXPECT_NEAR(cx, cy, 2.0 * kCentreTolerance + 1e-4 * std::hypot(cx, cy)) << m.name << " θ " << v.theta;
    }
  }
}

// Seen along the optic normal the optic-axial plane is the section itself:
// the acute bisectrix is set NE–SW.
TEST_P(BiaxialAim, FlashFigureSetsTheAcuteBisectrixOnTheDiagonal) {
  const Aim m = GetParam();
  const ViewAngles y = *LookDownDirection(LookDown::OpticNormal, m.alpha, m.beta, m.gamma);
  const ViewAngles bxa = *LookDownDirection(LookDown::AcuteBisectrix, m.alpha, m.beta, m.gamma);
  const auto psi = DiagonalRotation(m.alpha, m.beta, m.gamma, y.theta, y.phi);
  ASSERT_TRUE(psi);
  float pol = 0.0f, az = 0.0f;
  ToViewFrame(bxa.theta, bxa.phi, y.theta, y.phi, pol, az);
  EXPECT_NEAR(pol, 90 * kDeg, 1e-5);
  // The stage adds ψ to the azimuth; NE–SW is −45° modulo 180°.
  const double onScreen = std::remainder(double{az} + *psi + std::numbers::pi / 4, std::numbers::pi);
  EXPECT_NEAR(onScreen, 0.0, 1e-5) << m.name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueAim, testing::ValuesIn(CatalogueAims(false)),
                         [](const testing::TestParamInfo<Aim>& info) { return "entry" + std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Catalogue, BiaxialAim, testing::ValuesIn(CatalogueAims(true)),
                         [](const testing::TestParamInfo<Aim>& info) { return "entry" + std::to_string(info.index); });

TEST(DiagonalRotation, UniaxialViewSetsTheAxisTraceOnTheDiagonal) {
  struct Case {
    float alpha, beta, gamma;  // quartz (+) and calcite (−)
  };
  for (const Case c : {Case{1.544f, 1.544f, 1.553f}, Case{1.486f, 1.658f, 1.658f}}) {
    const float twoV = OpticAngle(c.alpha, c.beta, c.gamma);
    for (const ViewAngles v :
         {ViewAngles{float(30 * kDeg), float(40 * kDeg)}, ViewAngles{float(60 * kDeg), float(250 * kDeg)}}) {
      const auto psi = DiagonalRotation(c.alpha, c.beta, c.gamma, v.theta, v.phi);
      ASSERT_TRUE(psi);
      const MelatopeSet s = ScreenMelatopes(twoV, v.theta, v.phi, *psi, kR);
      EXPECT_NEAR(s.x[0] + s.y[0], 300.0f, 0.05f);
      EXPECT_GT(std::hypot(s.x[0] - 150.0f, s.y[0] - 150.0f), 10.0f);
    }
    // Along the axis there is no trace to turn.
    const ViewAngles axis = *LookDownDirection(LookDown::OpticAxis, c.alpha, c.beta, c.gamma);
    EXPECT_FALSE(DiagonalRotation(c.alpha, c.beta, c.gamma, axis.theta, axis.phi));
  }
}

TEST(LookDown, UniaxialCrystalsAimAtTheirOneAxis) {
  // Calcite, negative: the axis is X, so θ = 0 shows the flash figure.
  EXPECT_FALSE(LookDownApplies(LookDown::SecondOpticAxis, 1.486f, 1.658f, 1.658f));
  const ViewAngles calcite = *LookDownDirection(LookDown::OpticAxis, 1.486f, 1.658f, 1.658f);
  EXPECT_EQ(calcite.theta, kHalfPi);
  EXPECT_EQ(calcite.phi, 0.0f);
  // Quartz, positive: the axis is Z.
  const ViewAngles quartz = *LookDownDirection(LookDown::OpticAxis, 1.544f, 1.544f, 1.553f);
  EXPECT_EQ(quartz.theta, 0.0f);
  EXPECT_TRUE(LookDownApplies(LookDown::OpticNormal, 1.544f, 1.544f, 1.553f));
}

TEST(LookDown, NothingAppliesOutsideTheDomain) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float alpha, beta, gamma;
  };
  for (const Case c : {Case{1.5f, 1.5f, 1.5f}, Case{1.6f, 1.5f, 1.7f}, Case{1.5f, 1.7f, 1.6f}, Case{0.0f, 1.5f, 1.6f},
                       Case{-1.6f, -1.5f, 1.6f}, Case{nan, 1.5f, 1.6f}, Case{1.5f, 1.6f, inf}}) {
    for (LookDown t : {LookDown::OpticAxis, LookDown::SecondOpticAxis, LookDown::AcuteBisectrix,
                       LookDown::ObtuseBisectrix, LookDown::OpticNormal}) {
      EXPECT_FALSE(LookDownApplies(t, c.alpha, c.beta, c.gamma));
      EXPECT_FALSE(LookDownDirection(t, c.alpha, c.beta, c.gamma));
    }
    EXPECT_FALSE(DiagonalRotation(c.alpha, c.beta, c.gamma, 0.3f, 0.2f));
  }
}

// The fields the presets write never read "-0": no angle they return is a
// negative zero (quartz's optic angle halved was one).
TEST(LookDown, NoAngleIsNegativeZero) {
  for (const MineralEntry& e : MineralEntries()) {
    for (LookDown t : {LookDown::OpticAxis, LookDown::SecondOpticAxis, LookDown::AcuteBisectrix,
                       LookDown::ObtuseBisectrix, LookDown::OpticNormal}) {
      const auto v = LookDownDirection(t, e.alpha, e.beta, e.gamma);
      if (!v) continue;
      EXPECT_FALSE(std::signbit(v->theta)) << e.title << " preset " << static_cast<int>(t);
      EXPECT_FALSE(std::signbit(v->phi)) << e.title << " preset " << static_cast<int>(t);
      if (const auto psi = DiagonalRotation(e.alpha, e.beta, e.gamma, v->theta, v->phi)) {
        EXPECT_FALSE(std::signbit(*psi)) << e.title;
      }
    }
  }
}

// A direction of view that is no number (θ = 1e308° read into a single) has
// no trace to turn: nothing, never a NaN rotation.
TEST(DiagonalRotation, NothingForAViewThatIsNoNumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float alpha, beta, gamma;  // quartz, olivine
  };
  for (const Case c : {Case{1.544f, 1.544f, 1.553f}, Case{1.651f, 1.67f, 1.69f}}) {
    for (const ViewAngles v : {ViewAngles{inf, 0.0f}, ViewAngles{-inf, 0.3f}, ViewAngles{0.3f, inf},
                               ViewAngles{nan, 0.0f}, ViewAngles{0.3f, nan}}) {
      EXPECT_FALSE(DiagonalRotation(c.alpha, c.beta, c.gamma, v.theta, v.phi)) << v.theta << " " << v.phi;
    }
    // Large but finite angles still aim.
    const auto psi = DiagonalRotation(c.alpha, c.beta, c.gamma, 1e30f, 0.3f);
    ASSERT_TRUE(psi);
    EXPECT_TRUE(*psi >= 0.0f && *psi < kPi);
  }
}

// Each preset's status tip says in one line where it aims, with the angles
// the preset returns.
TEST(LookDown, EachPresetExplainsWhereItAims) {
  struct Case {
    LookDown target;
    const char* says;
  };
  const Case cases[] = {{LookDown::OpticAxis, "θ 90°, φ 0°, so calcite's axis lies at θ 90°"},
                        {LookDown::SecondOpticAxis, "φ 180°"},
                        {LookDown::AcuteBisectrix, "Z (θ 0°) when 2Vz ≤ 90°"},
                        {LookDown::ObtuseBisectrix, "X (θ 90°, φ 0°) when 2Vz ≤ 90°"},
                        {LookDown::OpticNormal, "Y (θ 90°, φ 90°)"}};
  std::vector<std::string> seen;
  for (const Case& c : cases) {
    const std::string text = LookDownExplanation(c.target);
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0);
    seen.push_back(text);
  }
  // The angles the texts name are the presets' own: calcite's axis along X,
  // the second axis at φ 180°, the optic normal along Y.
  const ViewAngles calcite = *LookDownDirection(LookDown::OpticAxis, 1.486f, 1.658f, 1.658f);
  EXPECT_NEAR(calcite.theta, 90 * kDeg, 1e-6);
  EXPECT_NEAR(LookDownDirection(LookDown::SecondOpticAxis, 1.651f, 1.67f, 1.69f)->phi, 180 * kDeg, 1e-6);
  const ViewAngles normal = *LookDownDirection(LookDown::OpticNormal, 1.651f, 1.67f, 1.69f);
  EXPECT_NEAR(normal.theta, 90 * kDeg, 1e-6);
  EXPECT_NEAR(normal.phi, 90 * kDeg, 1e-6);
  // Diopside (2Vz < 90°) is positive: its acute bisectrix is Z.
  EXPECT_EQ(LookDownDirection(LookDown::AcuteBisectrix, 1.679f, 1.686f, 1.708f)->theta, 0.0f);
}

}  // namespace
}  // namespace miravel
