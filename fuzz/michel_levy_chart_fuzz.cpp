// Fuzz target for the Michel-Lévy chart: its picture, its layout, its labels
// and the line under the cursor, over sizes, retardation ranges, lights,
// plates and polars, thicknesses and the current mineral's birefringence. The
// input:
//
//   byte 0       the width: byte − 8 pixels (−8 … 247, small so that it stays fast)
//   byte 1       the height: byte/2 − 8 pixels (−8 … 119)
//   bytes 2–3    the largest retardation: v < 65000 gives 100 + 19900·v/64999 nm,
//                the range the program takes; above, 0, −1, NaN or +∞, which
//                must give an empty chart, or 1e-300, which must not
//   byte 4       bits 0–1 the light (white, sodium, monochromatic at bytes
//                5–6), bit 2 circular polars, bits 3–4 the plate (none, gypsum,
//                mica, wedge at bytes 5–6), bit 5 a current mineral, bit 6 a
//                marker, bit 7 the catalogue's names left out (an exercise)
//   bytes 5–6    the wavelength 400 + 300·v/65535 nm and the wedge 2240·v/65535 nm
//   bytes 7–8    the analyser: ((v + 18000) mod 36001)/200 degrees
//   bytes 9–16   the thickness, µm: the bits of a double exclusive-or 30's, as
//                every caller holds it positive and finite (others read as 30)
//   bytes 17–24  the current mineral's α and γ: the bits of two singles, its
//                birefringence double γ − double α as the colour window gives
//                it, so any that two single-precision indices make
//   bytes 25–32  the marker's retardation, nm: the bits of a double
//   bytes 33–36  a cursor point (x, y) in pixels: int16 each, and the label
//                scale 1 + byte 37 / 64
//   bytes 38...  the current mineral's name
//
// Bytes beyond the end read as 0. A usable chart (a size of one pixel or
// more, a positive finite maximum) is the size asked for and each column one
// colour; otherwise it is empty. The layout's order boundaries are the
// multiples of kOrderLengthNm inside the chart, its lines run from the origin
// to the top or the right edge, the labels and the painted chart carry no
// NaN and keep the chart's size, and a line under the cursor is one of the
// lines.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "export/overlay_painter.h"
#include "fuzz_check.h"
#include "fuzz_target.h"
#include "optics/microscope_polars.h"
#include "optics/spectral_line_colour.h"
#include "render/colour_readout.h"
#include "render/michel_levy_chart.h"
#include "teaching/chart_minerals.h"

namespace miravel::fuzz {
namespace {

bool Number(double v) { return !std::isnan(v); }

void CheckPicture(const PixelBuffer& chart, const ChartAxes& axes, bool usable) {
  if (!usable) {
    MIRAVEL_FUZZ_CHECK(chart.Width() == 0 || chart.Height() == 0, "a chart of %d x %d for unusable axes", chart.Width(),
                       chart.Height());
    return;
  }
  MIRAVEL_FUZZ_CHECK(chart.Width() == axes.width && chart.Height() == axes.height, "a chart of %d x %d for %d x %d",
                     chart.Width(), chart.Height(), axes.width, axes.height);
  for (int y = 1; y < chart.Height(); ++y)
    for (int x = 0; x < chart.Width(); ++x)
      MIRAVEL_FUZZ_CHECK(chart.At(x, y) == chart.At(x, 0), "column %d changes colour at row %d", x, y);
}

void CheckGeometry(const MichelLevyGeometry& g, bool usable, std::size_t positiveLines) {
  if (!usable) {
    MIRAVEL_FUZZ_CHECK(g.lines.empty() && g.orderBoundaryX.empty(), "unusable axes laid out %zu lines", g.lines.size());
    return;
  }
  const ChartAxes& a = g.axes;
  const std::size_t orders = static_cast<std::size_t>(std::ceil(a.maxRetardationNm / kOrderLengthNm)) - 1;
  MIRAVEL_FUZZ_CHECK(g.orderBoundaryX.size() == orders, "%zu order boundaries up to %g nm", g.orderBoundaryX.size(),
                     a.maxRetardationNm);
  for (std::size_t k = 0; k < g.orderBoundaryX.size(); ++k) {
    const double x = g.orderBoundaryX[k];
    MIRAVEL_FUZZ_CHECK(x > 0.0 && x < a.width &&
                           std::fabs(x - (k + 1) * kOrderLengthNm * a.width / a.maxRetardationNm) <= 1e-9 * a.width,
                       "order boundary %zu at %g of %d", k + 1, x, a.width);
  }
  MIRAVEL_FUZZ_CHECK(g.lines.size() == positiveLines, "%zu lines for %zu positive finite birefringences",
                     g.lines.size(), positiveLines);
  const double slack = 1e-9 * (a.width + a.height);
  for (const BirefringenceLine& l : g.lines) {
    MIRAVEL_FUZZ_CHECK(l.x0 == 0.0 && l.y0 == a.height, "line %s starts at (%g, %g)", l.mineral.name.c_str(), l.x0,
                       l.y0);
    MIRAVEL_FUZZ_CHECK(
        Number(l.x1) && Number(l.y1) && l.x1 >= 0.0 && l.x1 <= a.width + slack && l.y1 >= -slack && l.y1 <= a.height,
        "line %s ends at (%g, %g) of %d x %d", l.mineral.name.c_str(), l.x1, l.y1, a.width, a.height);
    MIRAVEL_FUZZ_CHECK(l.leavesAtTop ? std::fabs(l.y1) <= slack : std::fabs(l.x1 - a.width) <= slack,
                       "line %s leaves at (%g, %g), not its %s edge", l.mineral.name.c_str(), l.x1, l.y1,
                       l.leavesAtTop ? "top" : "right");
  }
}

void CheckOverlay(const ChartOverlay& o, const ChartAxes& axes) {
  MIRAVEL_FUZZ_CHECK(o.width == axes.width && o.height == axes.height, "labels for %d x %d on %d x %d", o.width,
                     o.height, axes.width, axes.height);
  for (const OverlayLine& l : o.lines)
    MIRAVEL_FUZZ_CHECK(Number(l.x0) && Number(l.y0) && Number(l.x1) && Number(l.y1) && Number(l.width),
                       "a chart line (%g, %g)–(%g, %g)", l.x0, l.y0, l.x1, l.y1);
  for (const OverlayCircle& c : o.circles)
    MIRAVEL_FUZZ_CHECK(Number(c.cx) && Number(c.cy) && Number(c.r), "a chart circle (%g, %g) r %g", c.cx, c.cy, c.r);
  for (const OverlayText& t : o.texts)
    MIRAVEL_FUZZ_CHECK(Number(t.x) && Number(t.y) && Number(t.size) && !t.utf8.empty(), "chart text '%s' at (%g, %g)",
                       t.utf8.c_str(), t.x, t.y);
}

double DoubleAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 8; ++i) bits |= std::uint64_t{at + i < size ? data[at + i] : 0u} << (8 * i);
  return std::bit_cast<double>(bits);
}

}  // namespace
}  // namespace miravel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace miravel;
  using namespace miravel::fuzz;
  const auto byte = [&](std::size_t i) -> unsigned { return i < size ? data[i] : 0u; };
  const auto word = [&](std::size_t i) -> unsigned { return byte(i) | byte(i + 1) << 8; };

  ChartAxes axes;
  axes.width = static_cast<int>(byte(0)) - 8;
  axes.height = static_cast<int>(byte(1) / 2) - 8;
  const unsigned range = word(2);
  constexpr double kOddMaxima[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(), 1e-300};
  axes.maxRetardationNm = range < 65000 ? 100.0 + 19900.0 * range / 64999.0 : kOddMaxima[(range - 65000) % 5];
  const bool usable =
      axes.width > 0 && axes.height > 0 && axes.maxRetardationNm > 0.0 && std::isfinite(axes.maxRetardationNm);

  const unsigned flags = byte(4);
  ColourSettings colour;
  colour.light = (flags & 3u) == 0   ? ColourSettings::White
                 : (flags & 3u) == 1 ? ColourSettings::Sodium
                                     : ColourSettings::Monochromatic;
  colour.circular = (flags & 4u) != 0;
  colour.plate = static_cast<ColourSettings::Plate>(flags >> 3 & 3u);
  colour.wavelengthNm = kMonochromaticMinNm + (kMonochromaticMaxNm - kMonochromaticMinNm) * word(5) / 65535.0;
  colour.wedgeNm = kQuartzWedgeMaxNm * word(5) / 65535.0;
  colour.analyserDegrees = ((word(7) + 18000u) % 36001u) / 200.0;
  colour.thicknessUm =
      std::bit_cast<double>(std::bit_cast<std::uint64_t>(DoubleAt(data, size, 9)) ^ std::bit_cast<std::uint64_t>(30.0));
  if (!(colour.thicknessUm > 0.0 && std::isfinite(colour.thicknessUm))) colour.thicknessUm = 30.0;

  std::vector<ChartMineral> minerals = CatalogueChartMinerals();
  if ((flags & 0x80u) != 0)
    for (ChartMineral& m : minerals) m.name.clear();
  std::optional<ChartMineral> current;
  if ((flags & 0x20u) != 0) {
    current = ChartMineral{};
    const std::uint64_t indices = std::bit_cast<std::uint64_t>(DoubleAt(data, size, 17));
    const float alpha = std::bit_cast<float>(static_cast<std::uint32_t>(indices));
    const float gamma = std::bit_cast<float>(static_cast<std::uint32_t>(indices >> 32));
    current->birefringence = double{gamma} - double{alpha};
    if (size > 38) current->name.assign(reinterpret_cast<const char*>(data) + 38, size - 38);
  }
  std::optional<double> marker;
  if ((flags & 0x40u) != 0) marker = DoubleAt(data, size, 25);
  const double cursorX = static_cast<std::int16_t>(word(33)), cursorY = static_cast<std::int16_t>(word(35));
  const double scale = 1.0 + byte(37) / 64.0;

  const PixelBuffer chart = DrawMichelLevyChart(axes, colour);
  CheckPicture(chart, axes, usable);

  std::size_t positive = 0;
  for (const ChartMineral& m : minerals) positive += m.birefringence > 0.0 && std::isfinite(m.birefringence);
  if (current) positive += current->birefringence > 0.0 && std::isfinite(current->birefringence);
  const MichelLevyGeometry geometry = LayOutMichelLevyChart(axes, minerals, current, colour.thicknessUm);
  CheckGeometry(geometry, usable, positive);

  const ChartOverlay overlay = BuildChartOverlay(geometry, marker, scale);
  CheckOverlay(overlay, axes);
  const PixelBuffer labelled = LabelledChart(chart, overlay);
  MIRAVEL_FUZZ_CHECK(labelled.Width() == chart.Width() && labelled.Height() == chart.Height(),
                     "the labelled chart is %d x %d, the chart %d x %d", labelled.Width(), labelled.Height(),
                     chart.Width(), chart.Height());

  const std::optional<std::size_t> under = LineUnderCursor(geometry, cursorX, cursorY, 4.0 * scale);
  MIRAVEL_FUZZ_CHECK(!under || *under < geometry.lines.size(), "line %zu under the cursor of %zu", under.value_or(0),
                     geometry.lines.size());
  return 0;
}
