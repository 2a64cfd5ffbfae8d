// The real microscope in the drawn colour figure: rings under an objective,
// Mallard's relation, the exact against the first-order retardation, the
// analyser, circular polars, the quartz wedge, dispersion and quartz's
// optical activity, each against a formula computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "colour_fixture.h"
#include "optics/colour_science.h"
#include "optics/microscope_polars.h"
#include "optics/optical_activity.h"
#include "optics/section_indices.h"
#include "optics/spectral_line_colour.h"
#include "render/colour_melatopes.h"
#include "render/colour_pixel.h"
#include "render/colour_readout.h"
#include "render/view_surface.h"

namespace miravel {
namespace {

using namespace colour_checks;

constexpr double kDeg = std::numbers::pi / 180.0;

// Catalogue entries (their indices exactly, so that dispersion and optical
// activity apply), each seen down its optic axis or acute bisectrix.
const View kCalciteAxis{"1.486", "1.658", "1.658", "90", "0", "180"};
const View kQuartzAxis{"1.544", "1.544", "1.553", "0", "0", "180"};
const View kMuscoviteBxa45{"1.563", "1.596", "1.601", "90", "0", "135"};  // optic-axial plane NE–SW
const View kSillimaniteBxa45{"1.659", "1.66", "1.678", "0", "0", "135"};
const View kGlass{"1.5", "1.5", "1.5"};

ColourSettings Sodium(double thicknessUm, const std::optional<Objective>& objective) {
  ColourSettings c;
  c.light = ColourSettings::Sodium;
  c.thicknessUm = thicknessUm;
  c.objective = objective;
  return c;
}

// ---- Rings of a basal section under a real objective ----

// The ray of tangential index k = n_m·sin u sets up the o wave with normal
// component √(ω² − k²) and the e wave with (ω/ε)·√(ε² − k²):
//   Γ(k) = t·|√(ω² − k²) − (ω/ε)·√(ε² − k²)|,
// and by the sine condition it lies at ρ = R·k/NA of the field's R = 150 px.
double BasalRetardationNm(double omega, double epsilon, double thicknessUm, double k) {
  return thicknessUm * 1000.0 *
         std::fabs(std::sqrt(omega * omega - k * k) - omega / epsilon * std::sqrt(epsilon * epsilon - k * k));
}

// The radii where Γ(k) + offset = m·λ (offset ±Γ of an accessory along or
// across the crystal's slow direction), m ≥ 0, inside outermost.
std::vector<double> ObjectiveRingRadii(double omega, double epsilon, double thicknessUm, const Objective& objective,
                                       double offsetNm, double innermost, double outermost) {
  std::vector<double> radii;
  for (int m = 0; m < 40; ++m) {
    const double target = m * kSodiumDLineNm - offsetNm;
    if (target < 0.0) continue;
    double lo = 0.0, hi = objective.numericalAperture;
    if (BasalRetardationNm(omega, epsilon, thicknessUm, hi) < target) break;
    for (int i = 0; i < 100; ++i) {
      const double mid = (lo + hi) / 2.0;
      (BasalRetardationNm(omega, epsilon, thicknessUm, mid) < target ? lo : hi) = mid;
    }
    const double rho = 150.0 * lo / objective.numericalAperture;
    if (rho > innermost && rho < outermost) radii.push_back(rho);
  }
  return radii;
}

struct ObjectiveRingCase {
  const char* name;
  View view;
  double omega, epsilon, thicknessUm;
  Objective objective;
  std::size_t minRings;
};

class ObjectiveRings : public testing::TestWithParam<ObjectiveRingCase> {};

// Sodium light with dispersion (the catalogue's entries have data, and at the
// D line their indices are the fields'); the dark rings along a diagonal of
// the drawn figure lie where the formula puts them, and without dispersion
// the figure is the same.
TEST_P(ObjectiveRings, DarkWhereTheExactRetardationIsAWholeNumberOfWavelengths) {
  const ObjectiveRingCase& c = GetParam();
  const ColourSettings sodium = Sodium(c.thicknessUm, c.objective);
  const PixelBuffer image = Draw(c.view, sodium);
  const std::vector<double> expected =
      ObjectiveRingRadii(c.omega, c.epsilon, c.thicknessUm, c.objective, 0.0, 8.0, 145.0);
  const std::vector<double> found = DarkRingsAlongTheDiagonal(image, 1, 8.0, 145.0);
  ASSERT_GE(expected.size(), c.minRings);
  ASSERT_EQ(found.size(), expected.size()) << c.name;
  for (std::size_t m = 0; m < expected.size(); ++m)
    EXPECT_NEAR(found[m], expected[m], 1.0) << c.name << " ring " << m + 1;
  ColourSettings none = sodium;
  none.dispersion = false;
  EXPECT_TRUE(Draw(c.view, none) == image) << "at the D line dispersion changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Basal, ObjectiveRings,
    testing::Values(ObjectiveRingCase{"calcite_NA085", kCalciteAxis, 1.658, 1.486, 40.0, kObjectiveDry085, 3},
                    ObjectiveRingCase{"calcite_oil", kCalciteAxis, 1.658, 1.486, 20.0, kObjectiveOil130, 3},
                    ObjectiveRingCase{"quartz_NA095", kQuartzAxis, 1.544, 1.553, 600.0, kObjectiveDry095, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Mallard's relation ----

struct MallardCase {
  const char* name;
  View view;
  double alpha, beta, gamma;
};

class Mallard : public testing::TestWithParam<MallardCase> {};

// The axis lies at V from the acute bisectrix (tan Vz = (γ/α)·√((β² − α²)/(γ² −
// β²)), V = Vz for a positive crystal, 90° − Vz for a negative one), so its
// melatope is at D/R = β·sin V/NA. Between crossed circular polars nothing is
// dark but Γ = 0: the darkest points of the drawn figure are the melatopes,
// found on the figure drawn four times as large (a quarter of a pixel apart)
// as the centre of the spot that stays black to the 8-bit codes.
TEST_P(Mallard, MelatopesLieAtBetaSinVOverTheAperture) {
  const MallardCase& c = GetParam();
  const double a = c.alpha, b = c.beta, g = c.gamma;
  const double vz = std::atan((g / a) * std::sqrt((b * b - a * a) / (g * g - b * b)));
  const double V = vz <= std::numbers::pi / 4.0 ? vz : std::numbers::pi / 2.0 - vz;
  const double D = 150.0 * b * std::sin(V) / kObjectiveDry085.numericalAperture;
  ColourSettings colour;
  colour.objective = kObjectiveDry085;
  colour.circular = true;
  constexpr int kScale = 4;
  const PixelBuffer image = DrawColourFigure(FieldsOf(c.view), colour, 300 * kScale);
  const auto figure = [](int i) { return (i + 0.5) / kScale - 0.5; };
  // The optic-axial plane NE–SW: the melatopes at (150 ± D/√2, 150 ∓ D/√2).
  for (const int side : {1, -1}) {
    const double ex = 150.0 + side * D / std::sqrt(2.0), ey = 150.0 - side * D / std::sqrt(2.0);
    double sx = 0.0, sy = 0.0;
    int count = 0;
    for (int j = int((ey - 6.0) * kScale); j <= int((ey + 6.0) * kScale); ++j)
      for (int i = int((ex - 6.0) * kScale); i <= int((ex + 6.0) * kScale); ++i)
        if (image.At(i, j) == Rgb(0, 0, 0)) {
          sx += figure(i);
          sy += figure(j);
          ++count;
        }
    ASSERT_GT(count, 0) << c.name;
    const double bx = sx / count, by = sy / count;
    EXPECT_LT(std::hypot(bx - ex, by - ey), 1.0) << c.name << " side " << side << " darkest at " << bx << "," << by;
    EXPECT_LT(count, 40 * kScale * kScale) << c.name << ": a spot, not an isogyre";
  }
  // The summary's positions.
  const std::vector<FigurePoint> points = ColourFigureMelatopes(ReadFigureInputs(FieldsOf(c.view)), colour);
  ASSERT_EQ(points.size(), 2u) << c.name;
  for (const FigurePoint& p : points) EXPECT_NEAR(std::hypot(p.x - 150.0, p.y - 150.0), D, 1.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Bxa, Mallard,
                         testing::Values(MallardCase{"muscovite_negative", kMuscoviteBxa45, 1.563, 1.596, 1.601},
                                         MallardCase{"sillimanite_positive", kSillimaniteBxa45, 1.659, 1.66, 1.678}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Exact and first-order retardation ----

// Near the centre of calcite's axis figure the exact plate and the first-order
// Γ₁ = t·(n″ − n′)/cos r agree to first order: Γ/Γ₁ − 1 = (q/2)·sin²r, q =
// ω²/ε² − 1. At a 90° field the first order diverges at the rim; the exact
// plate stays finite, below t·n″, everywhere.
TEST(ExactRetardation, AgreesWithFirstOrderNearTheCentreAndStaysFiniteAtNinetyDegrees) {
  View wide = kCalciteAxis;
  wide.radius = "90";
  const FigureInputs in = ReadFigureInputs(FieldsOf(wide));
  const double q = 1.658 * 1.658 / (1.486 * 1.486) - 1.0;
  for (double x : {152.0, 154.0, 157.0}) {
    const ColourReadout r = ReadColourAt(in, {}, x, 150.0);
    const double first = Retardation(30.0, r.nSlow - r.nFast, std::cos(r.radiusDegrees * kDeg));
    const double s = std::sin(r.radiusDegrees * kDeg);
    EXPECT_NEAR((r.retardationNm / first - 1.0) / (s * s), q / 2.0, 0.02 * q) << x;
  }
  double before = 0.0, rim = 0.0;
  for (double x = 160.0; x < 300.0; x += 1.0) {
    const ColourReadout r = ReadColourAt(in, {}, x, 150.0);
    if (!r.inside) break;
    EXPECT_TRUE(std::isfinite(r.retardationNm)) << x;
    EXPECT_LT(r.retardationNm, 30.0e3 * 1.658) << x;
    before = r.retardationNm;
    // The first order at the same point.
    rim = Retardation(30.0, r.nSlow - r.nFast, std::cos(r.radiusDegrees * kDeg));
  }
  EXPECT_GT(before, 10000.0) << "the rim reached";
  EXPECT_GT(rim, 10.0 * before) << "the first order at the rim";
}

// ---- The analyser ----

// An isotropic section passes cos²A between polars at A (Malus); the analyser
// at A and at A + 90° pass what the other stops; 0° and 180° are both
// parallel, pixel for pixel.
TEST(Analyser, MalusComplementsAndHalfTurns) {
  for (double A : {0.0, 30.0, 72.0, 90.0, 135.0}) {
    ColourSettings c;
    c.analyserDegrees = A;
    const PixelBuffer image = Draw(kGlass, c);
    const double expected = std::pow(std::cos(A * kDeg), 2);
    for (int y = 20; y < 290; y += 37)
      for (int x = 20; x < 290; x += 41) {
        if (std::hypot(x - 150.0, y - 150.0) > 145.0) continue;
        const LinearRgb l = LinearAt(image, x, y);
        EXPECT_NEAR(l.r, expected, 0.005) << A;
        EXPECT_NEAR(l.g, expected, 0.005) << A;
        EXPECT_NEAR(l.b, expected, 0.005) << A;
      }
  }
  ColourSettings a, b, zero, half;
  a.analyserDegrees = 30.0;
  b.analyserDegrees = 120.0;
  zero.analyserDegrees = 0.0;
  half.analyserDegrees = 180.0;
  for (const View& view : {kMuscoviteBxa45, kCalciteAxis}) {
    const PixelBuffer pa = Draw(view, a), pb = Draw(view, b);
    for (int y = 10; y < 290; y += 7)
      for (int x = 10; x < 290; x += 7) {
        if (std::hypot(x - 150.0, y - 150.0) > 145.0) continue;
        const LinearRgb u = LinearAt(pa, x, y), v = LinearAt(pb, x, y);
        ASSERT_NEAR(u.r + v.r, 1.0, 0.012) << x << "," << y;
        ASSERT_NEAR(u.g + v.g, 1.0, 0.012) << x << "," << y;
        ASSERT_NEAR(u.b + v.b, 1.0, 0.012) << x << "," << y;
      }
    EXPECT_TRUE(Draw(view, zero) == Draw(view, half));
  }
}

// ---- Circular polars ----

// Crossed circular polars pass sin²(δ/2) whatever the vibration directions: at
// a fixed radius of an axis figure every azimuth shows the same colour, and the
// isogyres are gone.
TEST(CircularPolars, EveryAzimuthOfARingHasOneColour) {
  for (const std::optional<Objective>& objective : {std::optional<Objective>{}, std::optional(kObjectiveDry085)}) {
    ColourSettings c;
    c.circular = true;
    c.objective = objective;
    const ColourPointSetup setup = SetUpColourPoints(ReadFigureInputs(FieldsOf(kCalciteAxis)), c);
    for (double radius : {20.0, 60.0, 110.0}) {
      const LinearRgb first = ColourOfPoint(setup, 150.0 + radius, 150.0);
      for (int i = 1; i < 72; ++i) {
        const double a = i * 5.0 * kDeg;
        const LinearRgb l = ColourOfPoint(setup, 150.0 + radius * std::cos(a), 150.0 + radius * std::sin(a));
        EXPECT_NEAR(l.r, first.r, 1e-4) << radius << " at " << i * 5;
        EXPECT_NEAR(l.g, first.g, 1e-4) << radius << " at " << i * 5;
        EXPECT_NEAR(l.b, first.b, 1e-4) << radius << " at " << i * 5;
      }
      // Linear polars show the isogyre: dark along the polariser.
      ColourSettings linear = c;
      linear.circular = false;
      const LinearRgb isogyre =
          ColourOfPoint(SetUpColourPoints(ReadFigureInputs(FieldsOf(kCalciteAxis)), linear), 150.0 + radius, 150.0);
      EXPECT_LT(Luminance(isogyre), 1e-6);
      EXPECT_GT(Luminance(first), 1e-3) << radius;
    }
  }
}

// ---- Beyond grazing incidence ----

// Down calcite's axis the tangential wave vector of the point at r from the
// centre is k_t = n̄·sin r, n̄ = (ω + n_e(r))/2 with 1/n_e(r)² = cos²r/ω² +
// sin²r/ε²; the waves' normal components are q_o = √(ω² − k_t²) and
// q_e = (ω/ε)·√(ε² − k_t²), Γ = t·(q_o − q_e). Where k_t ≥ ε the
// extraordinary wave cannot enter, which the figure shows in a neutral tone;
// inside that boundary (r ≈ 70°) the ring order grows outward and never falls.
// (The view's stored single angles leave the axis off the centre by about
// 1e-7 rad, worth a thousandth of a nanometre there.)
TEST(GrazingIncidence, AxisFigureOrdersNeverFallOutwardAndBeyondIsNeutral) {
  View wide = kCalciteAxis;
  wide.radius = "90";
  const FigureInputs in = ReadFigureInputs(FieldsOf(wide));
  ColourSettings sodium;
  sodium.light = ColourSettings::Sodium;
  const ColourPointSetup setup = SetUpColourPoints(in, sodium);
  const double w = setup.reference.indices.gamma, e = setup.reference.indices.alpha, R = *in.R;
  const PixelBuffer image = DrawColourFigure(in, sodium, 300);
  const Srgb8 grey = ToBytes(kBeyondGrazingTone);
  double previous = -1.0, boundary = -1.0;
  int beyond = 0, within = 0;
  for (double rho = 0.0; rho < 149.0; rho += 0.25) {
    const double r = 2.0 * std::atan(rho / R);
    const double ne = 1.0 / std::sqrt(std::pow(std::cos(r) / w, 2.0) + std::pow(std::sin(r) / e, 2.0));
    const double kt = (w + ne) / 2.0 * std::sin(r);
    const double x = 150.0 + rho, y = 150.0;
    const bool want = kt >= e;
    if (std::fabs(kt - e) > 1e-6) {
      ASSERT_EQ(BeyondGrazingIncidence(setup, x, y), want) << "r " << r / kDeg << "°";
    }
    if (want) {
      if (boundary < 0.0) boundary = r / kDeg;
      ++beyond;
      if (rho == std::floor(rho) && rho > boundary + 2.0) {
        const Srgb8 p = PixelAt(image, static_cast<int>(x), 150);
        EXPECT_TRUE(p.r == grey.r && p.g == grey.g && p.b == grey.b) << "r " << r / kDeg << "°";
      }
      continue;
    }
    ++within;
    const double gamma = 30.0e3 * (std::sqrt(w * w - kt * kt) - w / e * std::sqrt(e * e - kt * kt));
    const double order = OpticsAtPoint(setup, x, y).retardationNm / kSodiumDLineNm;
    EXPECT_NEAR(order * kSodiumDLineNm, gamma, 1e-4 * gamma + 0.01) << "r " << r / kDeg << "°";
    EXPECT_GE(order, previous) << "r " << r / kDeg << "°: the order falls outward";
    previous = order;
  }
  EXPECT_GT(within, 100);
  EXPECT_GT(beyond, 100);
  EXPECT_NEAR(boundary, 70.5, 1.5);
  // Under an objective k_t is at most its aperture, below every index.
  ColourSettings oil = sodium;
  oil.objective = kObjectiveOil130;
  const ColourPointSetup under = SetUpColourPoints(ReadFigureInputs(FieldsOf(kCalciteAxis)), oil);
  for (double x : {150.0, 200.0, 260.0, 298.0}) EXPECT_FALSE(BeyondGrazingIncidence(under, x, 150.0)) << x;
}

// ---- The quartz wedge ----

// At the centre of an axis figure the crystal retards nothing: the colour is
// the wedge's own. The wedge is quartz, so its retardation at each wavelength
// is Γ(λ) = Γ·Δn(λ)/Δn(589.3 nm) and, slow at 45° between crossed polars, each
// line passes sin²(π·Γ(λ)/λ) of its light; without that dispersion the
// colour would be the chart's, which it leaves by more than a code from the
// second order on.
TEST(QuartzWedge, TheCentreIsTheDispersedWedgesColour) {
  const std::vector<SpectralLine> lines = SpectralLinesOf(InterferenceLight{});
  for (double wedge : {100.0, 300.0, 450.0, 551.0, 700.0, 1000.0, 1700.0, 2240.0}) {
    ColourSettings c;
    c.plate = ColourSettings::Wedge;
    c.wedgeNm = wedge;
    const PixelBuffer image = Draw(kCalciteAxis, c);
    const Srgb8 centre = PixelAt(image, 150, 150);
    double sum[3] = {0.0, 0.0, 0.0};
    for (const SpectralLine& line : lines) {
      const double gamma = QuartzWedgeRetardationAt(wedge, line.lambdaNm);
      const double T = std::pow(std::sin(std::numbers::pi * gamma / line.lambdaNm), 2.0);
      for (int k = 0; k < 3; ++k) sum[k] += T * line.rgb[k];
    }
    const Srgb8 want = ToBytes({sum[0], sum[1], sum[2]});
    EXPECT_LE(std::abs(centre.r - want.r), 1) << wedge;
    EXPECT_LE(std::abs(centre.g - want.g), 1) << wedge;
    EXPECT_LE(std::abs(centre.b - want.b), 1) << wedge;
    if (wedge >= 1000.0) {
      const Srgb8 chart = ToBytes(InterferenceColour(*ColourTableFor(ColourSettings{}), wedge, 0.0, 1.0));
      EXPECT_GT(std::abs(centre.r - chart.r) + std::abs(centre.g - chart.g) + std::abs(centre.b - chart.b), 3) << wedge;
    }
  }
}

struct WedgeCase {
  const char* name;
  View view;
  double omega, epsilon, thicknessUm;
  bool positive;
};

class WedgeSign : public testing::TestWithParam<WedgeCase> {};

// The wedge's slow direction runs NE–SW. The slow wave of a positive
// uniaxial crystal vibrates radially, of a negative one tangentially; where
// it lies along the wedge's slow direction the two add, Γ + Γw = m·λ moves
// each dark ring of order m inwards, and across it they subtract, Γ − Γw =
// m·λ moves it outwards (and darkens a ring at Γ = Γw). So positive crystals
// draw the rings in along NE–SW, negative ones along NW–SE.
TEST_P(WedgeSign, IsochromesMoveInWhereTheSlowDirectionsAgree) {
  const WedgeCase& c = GetParam();
  constexpr double kWedgeNm = 200.0;
  ColourSettings colour = Sodium(c.thicknessUm, kObjectiveDry085);
  colour.plate = ColourSettings::Wedge;
  colour.wedgeNm = kWedgeNm;
  const PixelBuffer image = Draw(c.view, colour);
  const std::vector<double> ne = DarkRingsAlongTheDiagonal(image, 1, 5.0, 145.0);
  const std::vector<double> nw = DarkRingsAlongTheDiagonal(image, -1, 5.0, 145.0);
  // Additive along NE–SW for a positive crystal.
  const double neOffset = c.positive ? kWedgeNm : -kWedgeNm;
  const std::vector<double> expectedNe =
      ObjectiveRingRadii(c.omega, c.epsilon, c.thicknessUm, kObjectiveDry085, neOffset, 5.0, 145.0);
  const std::vector<double> expectedNw =
      ObjectiveRingRadii(c.omega, c.epsilon, c.thicknessUm, kObjectiveDry085, -neOffset, 5.0, 145.0);
  ASSERT_EQ(ne.size(), expectedNe.size()) << c.name;
  ASSERT_EQ(nw.size(), expectedNw.size()) << c.name;
  ASSERT_GE(ne.size(), 2u);
  for (std::size_t m = 0; m < ne.size(); ++m) EXPECT_NEAR(ne[m], expectedNe[m], 1.0) << c.name << " NE " << m;
  for (std::size_t m = 0; m < nw.size(); ++m) EXPECT_NEAR(nw[m], expectedNw[m], 1.0) << c.name << " NW " << m;
  // The sign test: the first ring of the first order lies nearer the centre
  // along the additive diagonal.
  const std::vector<double>& inwards = c.positive ? ne : nw;
  const std::vector<double>& outwards = c.positive ? nw : ne;
  const double firstOrderIn = inwards.front();
  // Across, the first dark ring is the one at Γ = Γw, the next of order 1.
  EXPECT_LT(firstOrderIn, outwards[1]) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Uniaxial, WedgeSign,
                         testing::Values(WedgeCase{"quartz_positive", kQuartzAxis, 1.544, 1.553, 600.0, true},
                                         WedgeCase{"calcite_negative", kCalciteAxis, 1.658, 1.486, 30.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Dispersion ----

// A mineral without data draws the same figure whether the tick is on or off.
TEST(Dispersion, WithoutDataNothingChanges) {
  for (const ColourSettings::Light light : {ColourSettings::White, ColourSettings::Monochromatic}) {
    ColourSettings on;
    on.light = light;
    on.wavelengthNm = 450.0;
    ColourSettings off = on;
    off.dispersion = false;
    EXPECT_TRUE(Draw(kMuscoviteBxa45, on) == Draw(kMuscoviteBxa45, off));
    const FigureInputs in = ReadFigureInputs(FieldsOf(kMuscoviteBxa45));
    EXPECT_EQ(ReadColourAt(in, on, 200.0, 100.0).dispersion, "no dispersion data");
    EXPECT_EQ(ReadColourAt(in, off, 200.0, 100.0).dispersion, "");
  }
  // With data it does change the white-light figure.
  ColourSettings off;
  off.dispersion = false;
  EXPECT_FALSE(Draw(kCalciteAxis, ColourSettings{}) == Draw(kCalciteAxis, off));
}

// The figure's few wavelengths interpolated to the 81 samples against the optics
// evaluated at every sample (nodes every 5 nm fall on the samples): the
// colours differ by less than one 8-bit code.
TEST(Dispersion, InterpolatingAFewWavelengthsLosesNothingVisible) {
  const View aragoniteBxa{"1.53", "1.68", "1.685", "90", "0", "135"};
  View quartzThick = kQuartzAxis;
  struct Case {
    View view;
    ColourSettings colour;
  };
  ColourSettings thick;
  thick.thicknessUm = 300.0;
  ColourSettings objective;
  objective.objective = kObjectiveDry095;
  objective.thicknessUm = 60.0;
  const Case cases[] = {{kCalciteAxis, {}}, {aragoniteBxa, objective}, {quartzThick, thick}, {kCalciteAxis, objective}};
  double worst = 0.0;
  for (const Case& c : cases) {
    const FigureInputs in = ReadFigureInputs(FieldsOf(c.view));
    ASSERT_TRUE(DispersionApplies(in, c.colour));
    const ColourPointSetup few = SetUpColourPoints(in, c.colour);
    const ColourPointSetup every = SetUpColourPoints(in, c.colour, 61);
    ASSERT_EQ(few.nodes.size(), std::size_t{kSpectralNodes});
    ASSERT_EQ(every.nodes.size(), 61u);
    for (double y = 8.5; y < 300.0; y += 9.0)
      for (double x = 6.25; x < 300.0; x += 9.0) {
        if (std::hypot(x - 150.0, y - 150.0) >= 149.0) continue;
        const Srgb8 a = ToBytes(ColourOfPoint(few, x, y)), b = ToBytes(ColourOfPoint(every, x, y));
        worst =
            std::max({worst, double(std::abs(a.r - b.r)), double(std::abs(a.g - b.g)), double(std::abs(a.b - b.b))});
      }
  }
  EXPECT_LE(worst, 1.0);
}

// ---- Optical activity ----

// A basal section of quartz 1 mm thick: at the centre both waves travel along
// the axis, the linear retardation vanishes and only the rotation ρ(λ)·t
// remains, so the analyser at A from the polariser passes cos²(θ + A) of each
// wavelength (the rotation turns the vibration from east towards south, the
// analyser's angle runs towards north): a colour, not black, between crossed
// polars, and another as the analyser turns.
TEST(OpticalActivity, ThickQuartzShowsTheColourOfItsRotationAtTheCentre) {
  for (double A : {90.0, 45.0, 0.0}) {
    ColourSettings c;
    c.thicknessUm = 1000.0;
    c.analyserDegrees = A;
    const PixelBuffer image = Draw(kQuartzAxis, c);
    double sum[3] = {0, 0, 0};
    for (int k = 0; k < kSpectralSamples; ++k) {
      const double lambda = SpectralTable()[static_cast<std::size_t>(k)].lambda;
      const double theta = QuartzRotatoryPowerDegPerMm(lambda) * 1.0 * kDeg;
      const double T = std::pow(std::cos(theta + A * kDeg), 2);
      const LinearRgb w = LinearSrgbFromXyz(D65Weights(k));
      sum[0] += T * w.r;
      sum[1] += T * w.g;
      sum[2] += T * w.b;
    }
    const Srgb8 expected = ToBytes({sum[0], sum[1], sum[2]});
    const Srgb8 centre = PixelAt(image, 150, 150);
    EXPECT_LE(std::abs(centre.r - expected.r), 1) << A;
    EXPECT_LE(std::abs(centre.g - expected.g), 1) << A;
    EXPECT_LE(std::abs(centre.b - expected.b), 1) << A;
    if (A == 90.0) {
      EXPECT_GT(centre.r + centre.g + centre.b, 150) << "not black between crossed polars";
    }
  }
  // Without optical activity (indices that are not the catalogue's quartz)
  // the centre is black.
  const View notQuartz{"1.5440001", "1.5440001", "1.553"};
  ColourSettings c;
  c.thicknessUm = 1000.0;
  EXPECT_EQ(Draw(notQuartz, c).At(150, 150), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace miravel
