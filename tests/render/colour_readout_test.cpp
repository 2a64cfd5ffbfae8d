// The readout under the cursor against the optics it reports and against the
// textbook: Fresnel's indices, the retardation, the order and the colour name.
#include "render/colour_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

#include "../optics/refraction_reference.h"
#include "optics/look_down.h"
#include "optics/objective.h"
#include "optics/optic_angle.h"
#include "optics/refraction.h"
#include "optics/screen_waves.h"
#include "optics/section_indices.h"
#include "optics/view_geometry.h"
#include "render/colour_pixel.h"
#include "view_inputs.h"

namespace miravel {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

struct Vector {
  double x, y, z;
};

Vector UnitVector(double thetaDeg, double phiDeg) {
  const double t = thetaDeg * kDeg, p = phiDeg * kDeg;
  return {std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t)};
}

// The two indices of a wave normal from the central section of the
// indicatrix: in an orthonormal pair (u, v) normal to s the section is the
// 2 × 2 form of diag(1/α², 1/β², 1/γ²), whose eigenvalues are 1/n².
void SectionIndicesOf(double a, double b, double g, const Vector& s, double& nFast, double& nSlow) {
  Vector u = std::fabs(s.z) < 0.9 ? Vector{-s.y, s.x, 0.0} : Vector{0.0, -s.z, s.y};
  const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  u = {u.x / lu, u.y / lu, u.z / lu};
  const Vector v{s.y * u.z - s.z * u.y, s.z * u.x - s.x * u.z, s.x * u.y - s.y * u.x};
  const double d[3] = {1 / (a * a), 1 / (b * b), 1 / (g * g)};
  const auto form = [&](const Vector& p, const Vector& q) {
    return d[0] * p.x * q.x + d[1] * p.y * q.y + d[2] * p.z * q.z;
  };
  const double A = form(u, u), B = form(v, v), C = form(u, v);
  const double mean = (A + B) / 2, half = std::sqrt((A - B) * (A - B) / 4 + C * C);
  nFast = 1 / std::sqrt(mean + half);
  nSlow = 1 / std::sqrt(mean - half);
}

struct Probe {
  const char* name;
  float alpha, beta, gamma;
  double thetaDeg, phiDeg, psiDeg;
  double x, y;
};

void PrintTo(const Probe& p, std::ostream* os) { *os << p.name << " at (" << p.x << ", " << p.y << ")"; }

class ReadoutAtPixels : public testing::TestWithParam<Probe> {};

TEST_P(ReadoutAtPixels, EqualsTheOpticsAtThatPoint) {
  const Probe p = GetParam();
  const FigureInputs in =
      Inputs(p.alpha, p.beta, p.gamma, float(p.thetaDeg * kDeg), float(p.phiDeg * kDeg), float(p.psiDeg * kDeg));
  ColourSettings colour;
  colour.thicknessUm = 30.0;
  const ColourReadout r = ReadColourAt(in, colour, p.x, p.y);
  ASSERT_TRUE(r.inside);

  // The wave normal: the isogyre figure's inverse projection, whose azimuth
  // is known only up to a half-turn about Z (which leaves the indicatrix as
  // it is).
  if (p.x == std::floor(p.x) && p.y == std::floor(p.y)) {
    const Direction d = PixelToDirection(std::int32_t(p.x), std::int32_t(p.y), *in.R, in.theta, in.phi, in.psi);
    EXPECT_NEAR(r.thetaDegrees * kDeg, d.pol, 2e-5);
    EXPECT_NEAR(std::remainder(r.phiDegrees * kDeg - d.az, std::numbers::pi), 0.0, 2e-4);
  }
  // Its angle from the direction of view: the stereographic radius
  // R·tan(ρ/2) of the point's distance from the centre.
  const double distance = std::hypot(p.x - 150.0, p.y - 150.0);
  EXPECT_NEAR(r.radiusDegrees, 2.0 * std::atan(distance / *in.R) / kDeg, 1e-6);
  EXPECT_NEAR(r.azimuthDegrees, std::fmod(std::atan2(150.0 - p.y, p.x - 150.0) / kDeg + 360.0, 360.0), 1e-9);

  double nFast = 0.0, nSlow = 0.0;
  SectionIndicesOf(p.alpha, p.beta, p.gamma, UnitVector(r.thetaDegrees, r.phiDegrees), nFast, nSlow);
  EXPECT_NEAR(r.nFast, nFast, 1e-9);
  EXPECT_NEAR(r.nSlow, nSlow, 1e-9);
  // The figure writes the section in the pole's frame from stored single
  // sines and cosines (2⁻²⁴), which bounds its birefringence's error to
  // about 1e-7.
  EXPECT_NEAR(r.birefringence, nSlow - nFast, 1e-7);

  // Γ = t·(n″·cos r″ − n′·cos r′) of the two waves the wave normal of the
  // mean index sets up (RefractPairAbout, which solves Snell's law for each
  // wave by bracketing), and exactly the figure's own value at the point.
  const Vector s = UnitVector(r.thetaDegrees, r.phiDegrees), n = UnitVector(p.thetaDeg, p.phiDeg);
  const double exact = reference::ExactRetardationNm(
      30.0, reference::RefractPairAbout({p.alpha, p.beta, p.gamma}, {n.x, n.y, n.z}, {s.x, s.y, s.z}));
  const double cosR = std::cos(r.radiusDegrees * kDeg);
  EXPECT_NEAR(r.retardationNm, exact, 30.0e3 * 1e-7 / cosR);
  EXPECT_EQ(r.retardationNm, OpticsAtPoint(SetUpColourPoints(in, colour), p.x, p.y).retardationNm);
  EXPECT_EQ(r.order, 1 + int(std::floor(r.retardationNm / 551.0)));
  EXPECT_EQ(r.colourName, MichelLevyName(r.retardationNm));
  EXPECT_GE(r.slowToPolariserDegrees, 0.0);
  EXPECT_LT(r.slowToPolariserDegrees, 180.0);
}

INSTANTIATE_TEST_SUITE_P(Minerals, ReadoutAtPixels,
                         testing::Values(Probe{"quartz", 1.544f, 1.544f, 1.553f, 0, 0, 180, 200, 120},
                                         Probe{"calcite_flash", 1.486f, 1.658f, 1.658f, 0, 0, 180, 40, 170},
                                         Probe{"muscovite_bxa", 1.563f, 1.596f, 1.601f, 90, 0, 135, 90, 250},
                                         Probe{"olivine_oblique", 1.651f, 1.67f, 1.69f, 33, 71, 20, 222, 61},
                                         Probe{"kyanite_between_pixels", 1.715f, 1.722f, 1.73f, 60, 10, 45, 150.25,
                                               100.75},
                                         Probe{"zircon_axis", 1.941f, 1.941f, 1.992f, 0, 0, 0, 151, 150}),
                         [](const testing::TestParamInfo<Probe>& info) { return std::string(info.param.name); });

TEST(ColourReadout, BlankOutsideTheFieldAndWithoutOne) {
  const FigureInputs in = Inputs(1.544f, 1.544f, 1.553f, 0, 0, 0);
  EXPECT_FALSE(ReadColourAt(in, {}, 0.0, 150.0).inside);  // on the rim
  EXPECT_TRUE(ReadColourAt(in, {}, 0.5, 150.0).inside);
  EXPECT_FALSE(ReadColourAt(in, {}, 20.0, 20.0).inside);
  EXPECT_FALSE(ReadColourAt(in, {}, std::numeric_limits<double>::quiet_NaN(), 150.0).inside);
  FigureInputs none = in;
  none.R.reset();
  EXPECT_FALSE(ReadColourAt(none, {}, 150.0, 150.0).inside);
  const ColourReadout centre = ReadColourAt(in, {}, 150.0, 150.0);
  EXPECT_EQ(centre.radiusDegrees, 0.0);
  EXPECT_EQ(centre.thetaDegrees, 0.0);
  EXPECT_EQ(centre.retardationNm, 0.0);
  EXPECT_EQ(centre.colourName, "first-order black");
}

// The slow wave of a positive uniaxial crystal is the extraordinary one,
// vibrating in the principal section: radially on an optic-axis figure. In a
// negative crystal the ordinary wave is slow and vibrates tangentially.
TEST(ColourReadout, SlowDirectionFollowsTheSignRule) {
  struct Case {
    float alpha, beta, gamma;
    double offset;  // slow direction minus the point's azimuth, degrees
  };
  for (const Case c : {Case{1.544f, 1.544f, 1.553f, 0.0}, Case{1.486f, 1.658f, 1.658f, 90.0}}) {
    const ViewAngles axis = *LookDownDirection(LookDown::OpticAxis, c.alpha, c.beta, c.gamma);
    const FigureInputs in = Inputs(c.alpha, c.beta, c.gamma, axis.theta, axis.phi, 0.0f);
    for (double azimuth : {20.0, 75.0, 140.0, 250.0}) {
      const double x = 150.0 + 60.0 * std::cos(azimuth * kDeg), y = 150.0 - 60.0 * std::sin(azimuth * kDeg);
      const ColourReadout r = ReadColourAt(in, {}, x, y);
      ASSERT_TRUE(r.inside);
      EXPECT_NEAR(std::remainder(r.slowToPolariserDegrees - azimuth - c.offset, 180.0), 0.0, 0.5) << azimuth;
    }
  }
}

// A direction of view or stage angle beyond the single range (θ = 1e308°)
// is no direction: the readout is blank, never a row of NaN.
TEST(ColourReadout, BlankForAViewThatIsNoNumber) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct View {
    float theta, phi, psi;
  };
  for (const View v : {View{inf, 0, 0}, View{-inf, 0, 0}, View{0.3f, inf, 0}, View{0.3f, 0.2f, nan}}) {
    EXPECT_FALSE(ReadColourAt(Inputs(1.544f, 1.544f, 1.553f, v.theta, v.phi, v.psi), {}, 120.0, 130.0).inside);
    EXPECT_FALSE(ReadColourAt(Inputs(1.563f, 1.596f, 1.601f, v.theta, v.phi, v.psi), {}, 150.0, 150.0).inside);
  }
}

// Under an objective the point names the wave normal of β: indices that are
// no refractive indices leave nothing to read, never an angle that is no
// number; real ones under the same objective still read.
TEST(ColourReadout, BlankUnderAnObjectiveForIndicesThatAreNone) {
  ColourSettings under;
  under.objective = kObjectiveDry085;
  EXPECT_FALSE(ReadColourAt(Inputs(-1.5f, -0.4f, -1.6f, 0.3f, 0.2f, 0.0f), under, 57.6, 54.1).inside);
  const ColourReadout real = ReadColourAt(Inputs(1.563f, 1.596f, 1.601f, 0.3f, 0.2f, 0.0f), under, 57.6, 54.1);
  EXPECT_TRUE(real.inside);
  EXPECT_TRUE(std::isfinite(real.radiusDegrees) && std::isfinite(real.thetaDegrees));
}

// Where the point has no slow direction the readout says "—": indices out of
// order (β above γ: the optic axes are undefined, the retardation is still
// drawn) and an isotropic crystal. Everything else it reads stays a number.
TEST(ColourReadout, NoSlowDirectionReadsAsADash) {
  struct Case {
    float alpha, beta, gamma;
  };
  for (const Case c : {Case{1.502f, 2.181f, 1.314f}, Case{1.6f, 1.5f, 1.7f}, Case{1.5f, 1.5f, 1.5f}}) {
    for (const double x : {100.0, 150.0, 180.0}) {
      const ColourReadout r = ReadColourAt(Inputs(c.alpha, c.beta, c.gamma, 0.3f, 0.2f, 0.1f), {}, x, 120.0);
      ASSERT_TRUE(r.inside);
      EXPECT_EQ(SlowDirectionText(r), "slow — from P");
      for (double value : {r.radiusDegrees, r.azimuthDegrees, r.thetaDegrees, r.phiDegrees, r.nFast, r.nSlow,
                           r.birefringence, r.retardationNm})
        EXPECT_TRUE(std::isfinite(value)) << c.alpha << " " << c.beta << " " << c.gamma;
    }
  }
  ColourReadout r;
  r.inside = true;
  r.slowToPolariserDegrees = 45.04;
  EXPECT_EQ(SlowDirectionText(r), "slow 45.0° from P");
  r.slowToPolariserDegrees = 0.0;
  EXPECT_EQ(SlowDirectionText(r), "slow 0.0° from P");
}

// Kyanite's readout carries the caption's line on its sign; muscovite's none.
TEST(ColourReadout, SaysWhereTheIndicesSignDiffersFromTheTitles) {
  EXPECT_EQ(ReadColourAt(Inputs(1.715f, 1.722f, 1.73f, 0.3f, 0.2f, 0.1f), {}, 150.0, 150.0).signNote,
            "the indices give (+); kyanite is (−)");
  EXPECT_EQ(ReadColourAt(Inputs(1.563f, 1.596f, 1.601f, 0.3f, 0.2f, 0.1f), {}, 150.0, 150.0).signNote, "");
}

TEST(InterferenceOrder, OrdersEndAtTheTintsOfPassage) {
  struct Case {
    double gamma;
    int order;
  };
  for (const Case c : {Case{0, 1}, Case{550.9, 1}, Case{551, 2}, Case{1101.9, 2}, Case{1102, 3}, Case{2000, 4},
                       Case{-1, 0}, Case{std::numeric_limits<double>::infinity(), 0}}) {
    EXPECT_EQ(InterferenceOrder(c.gamma), c.order) << c.gamma;
  }
}

// Names of the Michel-Lévy chart's landmarks (Sørensen 2013, fig. 2) from the
// colour science.
TEST(MichelLevyName, LandmarksOfTheChart) {
  EXPECT_EQ(MichelLevyName(0.0), "first-order black");
  EXPECT_EQ(MichelLevyName(100.0), "first-order grey");
  const std::string at300 = MichelLevyName(300.0);
  EXPECT_TRUE(at300 == "first-order white" || at300 == "first-order yellow") << at300;
  EXPECT_EQ(MichelLevyName(400.0), "first-order yellow");
  EXPECT_EQ(MichelLevyName(530.0), "first-order red");
  EXPECT_EQ(MichelLevyName(650.0), "second-order blue");
  const std::string at800 = MichelLevyName(800.0);
  EXPECT_TRUE(at800 == "second-order green" || at800 == "second-order yellow") << at800;
  EXPECT_EQ(MichelLevyName(900.0), "second-order yellow");
  EXPECT_EQ(MichelLevyName(12500.0), "high-order white");
}

// The retardation of a real figure names its colour: quartz 30 µm thick seen
// along its axis reaches Γ = t·(√(ω² − k²) − (ω/ε)·√(ε² − k²)) at the angle
// r from the centre, k = n̄·sin r with n̄ the mean of ω and n_e(r); the readout
// there names what MichelLevyName names for the formula's Γ.
TEST(ColourReadout, NamesTheColourOfTheFormulasRetardation) {
  const FigureInputs in = Inputs(1.544f, 1.544f, 1.553f, 0, 0, 0);
  for (double x : {180.0, 240.0, 280.0}) {
    const ColourReadout r = ReadColourAt(in, {}, x, 150.0);
    const double rho = 2.0 * std::atan((x - 150.0) / *in.R);
    // n_e(θ) from 1/n² = cos²θ/ω² + sin²θ/ε².
    const double w = 1.544f, e = 1.553f;
    const double ne =
        1.0 / std::sqrt(std::cos(rho) * std::cos(rho) / (w * w) + std::sin(rho) * std::sin(rho) / (e * e));
    const double k = (w + ne) / 2.0 * std::sin(rho);
    const double gamma = 30.0e3 * std::fabs(std::sqrt(w * w - k * k) - w / e * std::sqrt(e * e - k * k));
    EXPECT_NEAR(r.retardationNm, gamma, 1e-6 * gamma);
    EXPECT_EQ(r.colourName, MichelLevyName(gamma));
  }
}

TEST(InterferenceColourName, NeutralsByLightnessAndHuesByAngle) {
  EXPECT_EQ(InterferenceColourName(0, 0, 0, 1), "first-order black");
  EXPECT_EQ(InterferenceColourName(128, 128, 128, 2), "second-order grey");
  EXPECT_EQ(InterferenceColourName(250, 250, 250, 3), "third-order white");
  EXPECT_EQ(InterferenceColourName(128, 128, 128, 5), "high-order white");
  EXPECT_EQ(InterferenceColourName(255, 0, 0, 1), "first-order red");
  EXPECT_EQ(InterferenceColourName(255, 140, 0, 1), "first-order orange");
  EXPECT_EQ(InterferenceColourName(255, 255, 0, 1), "first-order yellow");
  EXPECT_EQ(InterferenceColourName(0, 200, 0, 1), "first-order green");
  EXPECT_EQ(InterferenceColourName(90, 20, 200, 1), "first-order violet");
  EXPECT_EQ(InterferenceColourName(200, 0, 220, 1), "first-order red");
  EXPECT_EQ(InterferenceColourName(0, 128, 255, 2), "second-order blue");
  EXPECT_EQ(InterferenceColourName(0, 0, 0, 0), "black");
}

}  // namespace
}  // namespace miravel
