// White light with dispersion, summed line by line, against the sum worked out
// here: the transmission of each 5 nm line between crossed (or parallel)
// polars, sin²2χ·sin²(δ/2) (or 1 − sin²2χ·sin²(δ/2)), with δ = 2πΓ/λ, weighted
// by the line's colour from the CIE 1931 observer and D65. Γ and χ of each line
// come from the figure's optics at that very wavelength (monochromatic light
// with the mineral's dispersion), not from the spectrum's nodes, so the sum
// checks the nodes' interpolation, the high-order white and the per-line
// vibration directions. Every colour is taken both point by point and by rows
// at every vector level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "colour_fixture.h"
#include "optics/colour_science.h"
#include "optics/spectral_line_colour.h"
#include "render/colour_pixel.h"
#include "render/figure_inputs.h"

namespace miravel::colour_checks {
namespace {

// The linear-sRGB weights of the 81 lines of white light: D65 times x̄, ȳ, z̄
// (the CIE tables of SpectralTable()), scaled so that light passing whole has
// Y = 1, through the XYZ → linear sRGB matrix of IEC 61966-2-1.
struct Line {
  double lambda;
  double rgb[3];
};

std::vector<Line> WhiteLines() {
  double yTotal = 0.0;
  for (const SpectralSample& s : SpectralTable()) yTotal += s.d65 * s.yBar;
  std::vector<Line> lines;
  for (const SpectralSample& s : SpectralTable()) {
    const double X = s.d65 * s.xBar / yTotal, Y = s.d65 * s.yBar / yTotal, Z = s.d65 * s.zBar / yTotal;
    lines.push_back({s.lambda,
                     {3.2406 * X - 1.5372 * Y - 0.4986 * Z, -0.9689 * X + 1.8758 * Y + 0.0415 * Z,
                      0.0557 * X - 0.2040 * Y + 1.0570 * Z}});
  }
  return lines;
}

// The colour of white light passing with transmission T(line) at each line.
template <typename Transmission>
LinearRgb Sum(const std::vector<Line>& lines, Transmission T) {
  double c[3] = {0, 0, 0};
  for (const Line& line : lines) {
    const double t = T(line);
    for (int i = 0; i < 3; ++i) c[i] += t * line.rgb[i];
  }
  return {c[0], c[1], c[2]};
}

double Distance(const LinearRgb& a, const LinearRgb& b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// The colour at (x, y) point by point, and as the middle of a row of three at
// every vector level the processor has.
std::vector<LinearRgb> ColoursEveryWay(const ColourPointSetup& setup, double x, double y) {
  std::vector<LinearRgb> colours{ColourOfPoint(setup, x, y)};
  for (const SimdLevel level : {SimdLevel::Scalar, SimdLevel::Sse2, SimdLevel::Avx2}) {
    if (!SimdLevelAvailable(level)) continue;
    const double row[] = {x - 0.5, x, x + 0.5};
    LinearRgb out[3];
    ColoursOfRow(setup, row, y, out, level);
    colours.push_back(out[1]);
  }
  return colours;
}

ColourSettings White(double thicknessUm, bool parallel = false) {
  ColourSettings c;
  c.thicknessUm = thicknessUm;
  c.analyserDegrees = parallel ? 0.0 : 90.0;
  return c;
}

// Γ and the slow direction (cos 2χ, sin 2χ) of each line at (x, y), from the
// optics at the line's own wavelength; outside the data's 400–700 nm a line
// takes the indices at the nearer end.
struct LineOptics {
  double gammaNm, cos2, sin2;
};
// Γ is the thickness times the difference of the waves' normal components: the
// optics are worked out for 1 µm and scaled.
class OpticsOfEachLine {
 public:
  OpticsOfEachLine(const FigureInputs& in, const ColourSettings& white, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      ColourSettings mono = white;
      mono.thicknessUm = 1.0;
      mono.light = ColourSettings::Monochromatic;
      mono.wavelengthNm = std::clamp(line.lambda, kMonochromaticMinNm, kMonochromaticMaxNm);
      setups_.push_back(SetUpColourPoints(in, mono));
    }
  }
  std::vector<LineOptics> At(double x, double y, double thicknessUm) const {
    std::vector<LineOptics> out;
    for (const ColourPointSetup& setup : setups_) {
      const PointOptics p = OpticsAtPoint(setup, x, y);
      out.push_back({p.retardationNm * thicknessUm, p.slow.cos, p.slow.sin});
    }
    return out;
  }

 private:
  std::vector<ColourPointSetup> setups_;
};

// Calcite is negative: its optic axis is X, the direction of α.
const View kCalciteDownTheAxis{"1.486", "1.658", "1.658", "90", "0"};
const View kCalciteTilted{"1.486", "1.658", "1.658", "30", "20", "200"};
const View kAragoniteDownBxa{"1.530", "1.680", "1.685", "90", "0", "160"};

// Far beyond the interference table's end every line's phase has run through
// so many orders that cos δ and sin δ average 0: the colour is the high-order
// white, sin²2χ/2 of the white between crossed polars, 1 − sin²2χ/2 between
// parallel ones. Calcite down its optic axis: the vibrations are radial and
// tangential, so 2χ is twice the azimuth of the point from the centre.
TEST(SummedSpectrum, FarBeyondTheTableWhiteLightIsTheHighOrderWhite) {
  const std::vector<Line> lines = WhiteLines();
  const LinearRgb white = Sum(lines, [](const Line&) { return 1.0; });
  const FigureInputs in = ReadFigureInputs(FieldsOf(kCalciteDownTheAxis));
  ASSERT_TRUE(in.R);
  int points = 0;
  for (const bool parallel : {false, true}) {
    for (const bool dispersion : {true, false}) {
      ColourSettings colour = White(2000.0, parallel);
      colour.dispersion = dispersion;
      const ColourPointSetup setup = SetUpColourPoints(in, colour);
      ASSERT_EQ(setup.table == nullptr, dispersion) << "dispersion sums the lines; without it the table serves";
      for (int k = 4; k <= 100; k += 3) {
        for (const double turn : {0.0, 0.4}) {  // the diagonal and off it
          const double dx = k * std::cos(turn), dy = k * std::sin(turn);
          const double x = 150.0 + dx * std::cos(std::numbers::pi / 4) - dy * std::sin(std::numbers::pi / 4);
          const double y = 150.0 - dx * std::sin(std::numbers::pi / 4) - dy * std::cos(std::numbers::pi / 4);
          // Every line's Γ beyond the table: calcite's birefringence at the ends
          // of the data is within 3 % below its D-line value.
          if (!(OpticsAtPoint(setup, x, y).retardationNm > 1.1 * kWhiteTableEndNm)) continue;
          const double azimuth = std::atan2(y - 150.0, x - 150.0);
          const double s2 = std::pow(std::sin(2.0 * azimuth), 2);
          const double share = parallel ? 1.0 - s2 / 2.0 : s2 / 2.0;
          const LinearRgb want{share * white.r, share * white.g, share * white.b};
          for (const LinearRgb& got : ColoursEveryWay(setup, x, y))
            EXPECT_LT(Distance(got, want), 2e-6)
                << (parallel ? "parallel" : "crossed") << (dispersion ? ", dispersion" : ", no dispersion") << " at ("
                << x << ", " << y << "), Γ " << OpticsAtPoint(setup, x, y).retardationNm << ": " << got.r << " "
                << got.g << " " << got.b << " against " << want.r << " " << want.g << " " << want.b;
          ++points;
        }
      }
    }
  }
  EXPECT_GT(points, 100);
}

// The interference table itself: past its last entry, and for an undefined Γ,
// the high-order white at every slow direction.
TEST(SummedSpectrum, TheTablesTailIsTheHighOrderWhite) {
  const std::vector<Line> lines = WhiteLines();
  const LinearRgb white = Sum(lines, [](const Line&) { return 1.0; });
  for (const bool parallel : {false, true}) {
    const InterferenceTable table = BuildInterferenceTable(InterferenceLightOf(White(30.0, parallel)));
    for (const double gamma : {kWhiteTableEndNm + 0.5, 12001.0, 15000.0, 1e5, 1e9, std::nan("")}) {
      for (const double twoChi : {0.0, 0.3, std::numbers::pi / 2, 2.0}) {
        const double s2 = std::sin(twoChi) * std::sin(twoChi);
        const double share = parallel ? 1.0 - s2 / 2.0 : s2 / 2.0;
        const LinearRgb got = InterferenceColour(table, gamma, std::cos(twoChi), std::sin(twoChi));
        EXPECT_LT(Distance(got, {share * white.r, share * white.g, share * white.b}), 2e-6)
            << (parallel ? "parallel" : "crossed") << ", Γ " << gamma << ", 2χ " << twoChi;
      }
    }
  }
}

// The crossed-polars sum of the lines with their own Γ and χ, and the same with
// every line taking the direction at one wavelength.
LinearRgb PerLineColour(const std::vector<Line>& lines, const std::vector<LineOptics>& o) {
  std::size_t k = 0;
  return Sum(lines, [&](const Line& line) {
    const LineOptics& l = o[k++];
    return l.sin2 * l.sin2 * (1.0 - std::cos(2.0 * std::numbers::pi * l.gammaNm / line.lambda)) / 2.0;
  });
}
LinearRgb OneDirectionColour(const std::vector<Line>& lines, const std::vector<LineOptics>& o, double sin2) {
  std::size_t k = 0;
  return Sum(lines, [&](const Line& line) {
    const LineOptics& l = o[k++];
    return sin2 * sin2 * (1.0 - std::cos(2.0 * std::numbers::pi * l.gammaNm / line.lambda)) / 2.0;
  });
}

// The direction's spread over the lines, radians of χ.
double Spread(const std::vector<LineOptics>& o) {
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (const LineOptics& l : o) {
    const double chi = std::atan2(l.sin2, l.cos2) / 2.0;
    low = std::min(low, chi);
    high = std::max(high, chi);
  }
  return high - low;
}

// Where the nodes' vibration directions differ, even by 1e-4 rad, each line
// takes its own: the colour is the per-line sum, not that of one direction.
// Aragonite, whose optic axes disperse, down its acute bisectrix: the spread
// of the directions over the spectrum grows towards the melatopes.
TEST(SummedSpectrum, DirectionsApartByATenThousandthGiveThePerLineColour) {
  const std::vector<Line> lines = WhiteLines();
  const FigureInputs in = ReadFigureInputs(FieldsOf(kAragoniteDownBxa));
  ASSERT_TRUE(in.R);
  const ColourSettings colour = White(30.0);
  // A node at every line's spacing, so that what the interpolation between
  // nodes leaves out (below 1e-5) is small beside what the directions change.
  const ColourPointSetup setup = SetUpColourPoints(in, colour, kSpectralSamples);
  ASSERT_EQ(setup.table, nullptr);
  const OpticsOfEachLine eachLine(in, colour, lines);
  int points = 0;
  double smallestSpread = HUGE_VAL;
  for (double x = 20.5; x < 290.0; x += 6.0) {
    for (double y = 20.5; y < 290.0; y += 6.0) {
      const std::vector<LineOptics> o = eachLine.At(x, y, colour.thicknessUm);
      const double spread = Spread(o);
      if (!(spread > 5e-5 && spread < 3e-4)) continue;
      const LinearRgb perLine = PerLineColour(lines, o);
      // The middle node's direction, 550 nm, is line 34 (380 + 5·34).
      const LinearRgb oneDirection = OneDirectionColour(lines, o, o[34].sin2);
      const double apart = Distance(perLine, oneDirection);
      // Only where the two sums differ well beyond the nodes' interpolation.
      if (!(apart > 2e-6)) continue;
      smallestSpread = std::min(smallestSpread, spread);
      for (const LinearRgb& got : ColoursEveryWay(setup, x, y))
        EXPECT_LT(Distance(got, perLine), apart / 5.0)
            << "at (" << x << ", " << y << "), spread " << spread << " rad: " << got.r << " " << got.g << " " << got.b
            << ", per line " << perLine.r << " " << perLine.g << " " << perLine.b << ", one direction "
            << oneDirection.r << " " << oneDirection.g << " " << oneDirection.b;
      ++points;
    }
  }
  EXPECT_GE(points, 5);
  EXPECT_LT(smallestSpread, 1.5e-4);
}

// The nodes' interpolation follows the published dispersion between them:
// calcite (Ghosh's Sellmeier fits) tilted, up to the tenth order, where a line's
// phase 2πΓ/λ makes an error of a hundredth of a nanometre in Γ show. With the
// figure's nine nodes the cubic through the four nearest leaves at most 1.4e-4
// of the colour here (in the outer intervals, 662.5–700 nm, where the window
// cannot be centred); with a node at every line's spacing almost nothing.
TEST(SummedSpectrum, InterpolationBetweenTheNodesFollowsTheDispersion) {
  const std::vector<Line> lines = WhiteLines();
  const FigureInputs in = ReadFigureInputs(FieldsOf(kCalciteTilted));
  ASSERT_TRUE(in.R);
  struct Nodes {
    int count;
    double tolerance;
    double step;  // between the points looked at, pixels
  };
  const OpticsOfEachLine eachLine(in, White(30.0), lines);
  for (const Nodes nodes : {Nodes{kSpectralNodes, 1.6e-4, 25.0}, Nodes{kSpectralSamples, 1e-5, 50.0}}) {
    int points = 0;
    double highest = 0.0;
    for (const double thickness : {30.0, 80.0}) {
      const ColourSettings colour = White(thickness);
      const ColourPointSetup setup = SetUpColourPoints(in, colour, nodes.count);
      ASSERT_EQ(setup.table, nullptr);
      for (double x = 30.5; x < 280.0; x += nodes.step) {
        for (double y = 30.5; y < 280.0; y += nodes.step) {
          const std::vector<LineOptics> o = eachLine.At(x, y, thickness);
          if (!(o[0].gammaNm < kWhiteTableEndNm * 0.9)) continue;
          highest = std::max(highest, o[0].gammaNm);
          const LinearRgb want = PerLineColour(lines, o);
          for (const LinearRgb& got : ColoursEveryWay(setup, x, y))
            EXPECT_LT(Distance(got, want), nodes.tolerance)
                << nodes.count << " nodes, " << thickness << " µm at (" << x << ", " << y << "), Γ(400 nm) "
                << o[0].gammaNm << ": " << got.r << " " << got.g << " " << got.b << " against " << want.r << " "
                << want.g << " " << want.b;
          ++points;
        }
      }
    }
    EXPECT_GT(points, 20);
    EXPECT_GT(highest, 4000.0);
  }
}

}  // namespace
}  // namespace miravel::colour_checks
