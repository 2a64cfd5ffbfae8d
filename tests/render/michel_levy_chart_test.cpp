// The Michel-Lévy chart: its axes both ways, its colours against the colour
// figure and against the physics of the polars and plates, its lines' slopes,
// the order boundaries, and the line under the cursor.
#include "render/michel_levy_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "minerals/catalogue.h"
#include "minerals/mineral_names.h"
#include "optics/spectral_line_colour.h"
#include "render/colour_readout.h"
#include "render/figure_inputs.h"

namespace miravel {
namespace {

constexpr ChartAxes kAxes{600, 300, 2000.0, 60.0};

TEST(MichelLevyChart, AxesMapBothWays) {
  EXPECT_EQ(kAxes.XOf(0.0), 0.0);
  EXPECT_EQ(kAxes.XOf(2000.0), 600.0);
  EXPECT_EQ(kAxes.YOf(0.0), 300.0);
  EXPECT_EQ(kAxes.YOf(60.0), 0.0);
  EXPECT_DOUBLE_EQ(kAxes.RetardationAt(150.0), 500.0);
  EXPECT_DOUBLE_EQ(kAxes.ThicknessAt(150.0), 30.0);
  for (double x : {0.0, 17.25, 333.0, 599.5}) EXPECT_NEAR(kAxes.XOf(kAxes.RetardationAt(x)), x, 1e-9);
  for (double y : {0.0, 99.5, 280.0}) EXPECT_NEAR(kAxes.YOf(kAxes.ThicknessAt(y)), y, 1e-9);
}

TEST(MichelLevyChart, EachColumnShowsTheColourOfItsRetardation) {
  const ColourSettings colour;
  const PixelBuffer chart = DrawMichelLevyChart(kAxes, colour);
  ASSERT_EQ(chart.Width(), 600);
  ASSERT_EQ(chart.Height(), 300);
  int wrong = 0;
  for (int i = 0; i < 600; ++i) {
    const Pixel expected = ChartColourAt(colour, (i + 0.5) * 2000.0 / 600.0);
    for (int j = 0; j < 300; j += 37)
      if (chart.At(i, j) != expected) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(DrawMichelLevyChart({0, 10, 2000.0, 60.0}, colour).Width() == 0);
  EXPECT_TRUE(DrawMichelLevyChart({10, 10, 0.0, 60.0}, colour).Width() == 0);
}

// I⊥ = sin²(πΓ/λ) at 45°: dark at Γ = 0 and, in sodium light, at every
// multiple of λ = 589.3 nm, in the line's full colour at half-multiples;
// parallel polars pass
// the rest. A gypsum plate of 550 nm across the crystal's slow direction
// (s = +1) cancels a 550 nm crystal to black; along it (s = −1) they add.
TEST(MichelLevyChart, ColoursFollowThePolarsAndThePlate) {
  const auto brightness = [](Pixel p) { return Red(p) + Green(p) + Blue(p); };
  ColourSettings crossed;
  EXPECT_EQ(brightness(ChartColourAt(crossed, 0.0)), 0u);
  ColourSettings parallel;
  parallel.analyserDegrees = 0.0;
  EXPECT_EQ(brightness(ChartColourAt(parallel, 0.0)), 3u * 255u);
  ColourSettings sodium;
  sodium.light = ColourSettings::Sodium;
  const LinearRgb line = SpectralLineColour(kSodiumDLineNm);
  const Pixel full = Rgb(SrgbByte(line.r), SrgbByte(line.g), SrgbByte(line.b));
  for (int k = 1; k <= 3; ++k) {
    EXPECT_LE(brightness(ChartColourAt(sodium, k * kSodiumDLineNm)), 3u) << k;
    EXPECT_GE(brightness(ChartColourAt(sodium, (k - 0.5) * kSodiumDLineNm)), brightness(full) - 3u) << k;
  }
  ColourSettings gypsum;
  gypsum.plate = ColourSettings::Gypsum;
  EXPECT_LE(brightness(ChartColourAt(gypsum, 550.0, 1.0)), 3u);
  EXPECT_EQ(ChartColourAt(gypsum, 550.0, -1.0), ChartColourAt(crossed, 1100.0));
  EXPECT_EQ(ChartColourAt(gypsum, 0.0, 1.0), ChartColourAt(crossed, 550.0));
}

// Along the diagonals of a centred uniaxial figure the vibrations lie at 45°
// to the polars: there the figure's pixel is the chart's colour of the
// pixel's own retardation (to the one code by which the figure's fast sRGB
// table may round differently).
TEST(MichelLevyChart, ColoursAreTheColourFiguresForTheSameRetardation) {
  SettingsValues fields;
  fields.text = {"1.486", "1.658", "1.658", "0", "40", "0", "90", "0"};  // calcite along its axis X
  fields.useTwoV = false;
  const FigureInputs in = ReadFigureInputs(fields);
  for (const ColourSettings::Light light : {ColourSettings::White, ColourSettings::Sodium}) {
    ColourSettings colour;
    colour.light = light;
    colour.thicknessUm = 4.0;
    // The chart has one retardation for every wavelength.
    colour.dispersion = false;
    const PixelBuffer figure = DrawColourFigure(in, colour, 300);
    int compared = 0;
    for (int d = 5; d < 100; d += 7) {
      const ColourReadout r = ReadColourAt(in, colour, 150 + d, 150 + d);
      ASSERT_TRUE(r.inside);
      ASSERT_NEAR(std::fmod(r.slowToPolariserDegrees, 90.0), 45.0, 0.01) << d;
      const Pixel chart = ChartColourAt(colour, r.retardationNm);
      const Pixel pixel = figure.At(150 + d, 150 + d);
      EXPECT_LE(std::abs(int(Red(chart)) - int(Red(pixel))), 1) << d;
      EXPECT_LE(std::abs(int(Green(chart)) - int(Green(pixel))), 1) << d;
      EXPECT_LE(std::abs(int(Blue(chart)) - int(Blue(pixel))), 1) << d;
      ++compared;
    }
    EXPECT_GT(compared, 10);
  }
}

const std::vector<ChartMineral> kMinerals{{"Quartz", 0.009}, {"Muscovite", 0.038}, {"Calcite", 0.172}, {"Glass", 0.0}};

// A line's slope is its birefringence: every point on it has Γ = 1000·Δn·t.
TEST(MichelLevyChart, LinesRiseWithTheirBirefringence) {
  const MichelLevyGeometry g = LayOutMichelLevyChart(kAxes, kMinerals, ChartMineral{"Unknown", 0.02}, 30.0);
  ASSERT_EQ(g.lines.size(), 4u);  // the glass has none; the current line comes last
  EXPECT_EQ(g.lines[3].mineral.name, "Unknown");
  EXPECT_TRUE(g.lines[3].current);
  for (const BirefringenceLine& line : g.lines) {
    SCOPED_TRACE(line.mineral.name);
    EXPECT_EQ(line.x0, 0.0);
    EXPECT_EQ(line.y0, 300.0);
    for (double u : {0.25, 0.5, 1.0}) {
      const double x = line.x0 + u * (line.x1 - line.x0), y = line.y0 + u * (line.y1 - line.y0);
      EXPECT_NEAR(g.axes.RetardationAt(x), 1000.0 * line.mineral.birefringence * g.axes.ThicknessAt(y), 1e-6);
    }
  }
  // Quartz reaches the top at 540 nm; calcite the right edge at 2000 / 172 µm.
  EXPECT_TRUE(g.lines[0].leavesAtTop);
  EXPECT_NEAR(g.lines[0].x1, kAxes.XOf(540.0), 1e-9);
  EXPECT_FALSE(g.lines[2].leavesAtTop);
  EXPECT_NEAR(g.lines[2].y1, kAxes.YOf(2000.0 / 172.0), 1e-9);
  EXPECT_NEAR(g.lines[2].x1, 600.0, 1e-9);
  EXPECT_EQ(g.thicknessY, 150.0);
}

TEST(MichelLevyChart, OrdersEndAtMultiplesOfTheFirstOrderRed) {
  const MichelLevyGeometry g = LayOutMichelLevyChart(kAxes, kMinerals, std::nullopt, 30.0);
  ASSERT_EQ(g.orderBoundaryX.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(g.orderBoundaryX[k], kAxes.XOf((k + 1) * kOrderLengthNm), 1e-9);
  const ChartOverlay o = BuildChartOverlay(g, std::nullopt, 1.0);
  for (const char* label : {"1st", "2nd", "3rd", "4th"}) {
    int found = 0;
    for (const OverlayText& t : o.texts) found += t.utf8 == label;
    EXPECT_EQ(found, 1) << label;
  }
  struct Case {
    int order;
    const char* label;
  };
  for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                        Case{12, "12th"}, Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{111, "111th"}})
    EXPECT_EQ(OrderLabel(c.order), c.label);
}

TEST(MichelLevyChart, OverlayDrawsTheCurrentLineBoldTheThicknessAndTheMarker) {
  const MichelLevyGeometry g = LayOutMichelLevyChart(kAxes, kMinerals, ChartMineral{"Biotite", 0.056}, 30.0);
  const ChartOverlay o = BuildChartOverlay(g, 750.0, 2.0);
  int bold = 0, dashed = 0;
  for (const OverlayLine& l : o.lines) {
    bold += l.width > 2.0 * 1.0;
    if (l.dashed) {
      ++dashed;
      EXPECT_EQ(l.y0, 150.0);
      EXPECT_EQ(l.y1, 150.0);
    }
  }
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(dashed, 1);
  bool named = false, thickness = false;
  for (const OverlayText& t : o.texts) {
    named = named || t.utf8 == "Biotite 0.056";
    thickness = thickness || t.utf8 == "30 µm";
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(thickness);
  ASSERT_EQ(o.circles.size(), 1u);
  EXPECT_DOUBLE_EQ(o.circles[0].cx, kAxes.XOf(750.0));
  EXPECT_DOUBLE_EQ(o.circles[0].cy, 150.0);
  // No marker past the chart, and no bold line without a current mineral.
  EXPECT_TRUE(BuildChartOverlay(g, 2500.0, 1.0).circles.empty());
  const ChartOverlay hidden = BuildChartOverlay(LayOutMichelLevyChart(kAxes, kMinerals, std::nullopt, 30.0), {}, 1.0);
  for (const OverlayLine& l : hidden.lines) EXPECT_LE(l.width, 1.0);
}

// The box a text's ink and halo cover: DejaVu Sans's advances stay below
// 0.64 em for the characters of the labels but its capital M (0.86 em), its
// tallest letters reach 0.76 em above the baseline and its descenders 0.24 em
// below; the halo adds its width all round.
struct TextBox {
  double x0, y0, x1, y1;
};
TextBox BoxOf(const OverlayText& t, double halo) {
  double width = 0.0;
  for (std::size_t i = 0; i < t.utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t.utf8[i]);
    if ((c & 0xC0u) == 0x80u) continue;
    width += (c == 'M' ? 0.87 : 0.64) * t.size;
  }
  const double x0 = t.anchor == TextAnchor::Start ? t.x : t.anchor == TextAnchor::End ? t.x - width : t.x - width / 2;
  return {x0 - halo, t.y - 0.76 * t.size - halo, x0 + width + halo, t.y + 0.24 * t.size + halo};
}

// Every text of the chart (the minerals' labels, the order names, the scales,
// the thickness) clear of every other, at the window's first size and its
// smallest, at the command line's default size, and drawn twice as dense.
TEST(MichelLevyChart, NoTwoLabelsOverlap) {
  struct Size {
    int width, height;
    double scale;
  };
  // The catalogue's lines, as the chart window and miravel-render draw them.
  std::vector<ChartMineral> catalogue;
  for (const MineralEntry& e : MineralEntries())
    catalogue.push_back({std::string(TitleName(e.title)), double{e.gamma} - double{e.alpha}});
  for (const Size size :
       {Size{720, 440, 1.0}, Size{360, 240, 1.0}, Size{800, 480, 800.0 / 600.0}, Size{720, 440, 2.0}}) {
    for (const std::optional<ChartMineral>& current :
         {std::optional<ChartMineral>{}, std::optional<ChartMineral>{ChartMineral{"Muscovite", 0.038}},
          std::optional<ChartMineral>{ChartMineral{"Nepheline", 0.003}}}) {
      for (double thickness : {30.0, 55.0}) {
        const ChartAxes axes{size.width, size.height, 2000.0, 60.0};
        const ChartOverlay o =
            BuildChartOverlay(LayOutMichelLevyChart(axes, catalogue, current, thickness), 500.0, size.scale);
        for (std::size_t i = 0; i < o.texts.size(); ++i) {
          const TextBox a = BoxOf(o.texts[i], o.ink.haloWidth);
          for (std::size_t j = i + 1; j < o.texts.size(); ++j) {
            const TextBox b = BoxOf(o.texts[j], o.ink.haloWidth);
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                << "\"" << o.texts[i].utf8 << "\" over \"" << o.texts[j].utf8 << "\" at " << size.width << "x"
                << size.height << " scale " << size.scale << " thickness " << thickness;
          }
        }
      }
    }
  }
}

// Δn of any size, or none, gives a label and never an exception.
TEST(MichelLevyChart, AnyBirefringenceGivesASaneLabel) {
  for (double delta : {9.3e15, 1e16, 1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    const MichelLevyGeometry g = LayOutMichelLevyChart(kAxes, {}, ChartMineral{"Current", delta}, 30.0);
    EXPECT_NO_THROW(BuildChartOverlay(g, {}, 1.0)) << delta;
  }
  // A chart wide enough for the line to leave at its top labels it.
  const ChartAxes wide{600, 300, kMaxChartRetardationNm, 60.0};
  for (const auto& [delta, text] : {std::pair{0.0375, "Current 0.038"}, std::pair{12.0, "Current 12.000"}}) {
    const ChartOverlay o =
        BuildChartOverlay(LayOutMichelLevyChart(wide, {}, ChartMineral{"Current", delta}, 30.0), {}, 1.0);
    bool found = false;
    for (const OverlayText& t : o.texts) found = found || t.utf8 == text;
    EXPECT_TRUE(found) << text;
  }
  // Beyond the largest span the chart is empty rather than endless.
  EXPECT_TRUE(DrawMichelLevyChart({60, 30, 1e30, 60.0}, {}).Width() == 0);
  EXPECT_TRUE(
      BuildChartOverlay(LayOutMichelLevyChart({60, 30, 1e30, 60.0}, {}, std::nullopt, 30.0), {}, 1.0).texts.empty());
}

TEST(MichelLevyChart, LineUnderTheCursorIsTheNearestWithinTheTolerance) {
  const MichelLevyGeometry g = LayOutMichelLevyChart(kAxes, kMinerals, std::nullopt, 30.0);
  // At t = 30 µm (y = 150) quartz is at Γ = 270 nm, muscovite at 1140 nm.
  const double quartzX = kAxes.XOf(270.0), muscoviteX = kAxes.XOf(1140.0);
  struct Case {
    double x, y, tolerance;
    std::optional<std::size_t> line;
  };
  const Case cases[] = {
      {quartzX, 150.0, 3.0, 0},          {quartzX + 2.0, 150.0, 3.0, 0}, {quartzX + 30.0, 150.0, 3.0, std::nullopt},
      {muscoviteX - 1.0, 150.0, 3.0, 1}, {590.0, 240.0, 2000.0, 2},      {-50.0, 350.0, 3.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(LineUnderCursor(g, c.x, c.y, c.tolerance), c.line);
  }
}

}  // namespace
}  // namespace miravel
