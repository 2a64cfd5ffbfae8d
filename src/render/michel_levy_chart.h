#pragma once
// The Michel-Lévy chart: retardation Γ across, section thickness t up, each
// column the interference colour of its Γ for the colour window's light, plate
// and polars, from the same table as the colour figure; over it the order
// boundaries, the birefringence lines Γ = Δn·t from the origin, the present
// thickness and a marker. The geometry is plain primitives (figure_overlay.h)
// that Cairo, the SVG writer and the web page's canvas all draw.
//
// Coordinates are continuous device coordinates: pixel (i, j) covers
// [i, i + 1) × [j, j + 1), x to the right, y down; Γ = 0 on the left edge,
// t = 0 on the bottom edge.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/colour_figure.h"
#include "render/figure_overlay.h"
#include "render/pixel_buffer.h"

namespace miravel {

inline constexpr double kDefaultChartRetardationNm = 2000.0;
inline constexpr double kChartThicknessUm = 60.0;
// The largest Γ a chart spans: its orders, one line each, and its Γ numbers
// every 500 nm stay countable (about 1800 orders, 2000 numbers).
inline constexpr double kMaxChartRetardationNm = 1e6;

// Pixels ↔ (Γ, t), both ways.
struct ChartAxes {
  int width = 0, height = 0;
  double maxRetardationNm = kDefaultChartRetardationNm;
  double maxThicknessUm = kChartThicknessUm;

  double XOf(double retardationNm) const { return retardationNm * width / maxRetardationNm; }
  double YOf(double thicknessUm) const { return height - thicknessUm * height / maxThicknessUm; }
  double RetardationAt(double x) const { return x * maxRetardationNm / width; }
  double ThicknessAt(double y) const { return (height - y) * maxThicknessUm / height; }
};

// The chart's colour for Γ: the interference colour of the settings' table
// (ColourTableFor) with the slow direction at 45° to the polars, s = sin 2χ =
// 1 (χ taken within ±45° of the polariser for another s), encoded to 8-bit
// sRGB. Under a plate s = 1 sets the crystal's slow
// direction across the plate's (retardations subtract) and s = −1 along it
// (they add); without one both give the same colour.
Pixel ChartColourAt(const ColourSettings& colour, double retardationNm, double sinTwoChi = 1.0);

// The width × height chart: column i shows ChartColourAt at the Γ of its
// centre, RetardationAt(i + ½); the thickness changes no colour. Empty for a
// size below one pixel or a maximum Γ that is not positive and at most
// kMaxChartRetardationNm.
PixelBuffer DrawMichelLevyChart(const ChartAxes& axes, const ColourSettings& colour, double sinTwoChi = 1.0);

// A line of the chart: a mineral's largest birefringence.
struct ChartMineral {
  std::string name;
  double birefringence = 0.0;
};

// Γ = Δn·t, t in µm and Γ in nm, so Γ = 1000·Δn·t.
inline double LineRetardationNm(double birefringence, double thicknessUm) {
  return 1000.0 * birefringence * thicknessUm;
}

struct BirefringenceLine {
  ChartMineral mineral;
  bool current = false;  // the colour window's mineral, drawn bold
  // From the origin to where Γ = Δn·t leaves the chart, at its top or its
  // right edge.
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  bool leavesAtTop = true;
};

struct MichelLevyGeometry {
  ChartAxes axes;
  std::vector<double> orderBoundaryX;    // Γ = k·kOrderLengthNm, k = 1, 2, … inside the chart
  std::vector<BirefringenceLine> lines;  // the catalogue's in the order given, then the current one
  double thicknessUm = 0.0;
  double thicknessY = 0.0;
};

// The lines of the minerals given (those with a positive birefringence) and
// of the current mineral when there is one (none while an exercise hides it).
MichelLevyGeometry LayOutMichelLevyChart(const ChartAxes& axes, std::span<const ChartMineral> minerals,
                                         const std::optional<ChartMineral>& current, double thicknessUm);

// The ordinal of an order: "1st", "2nd", "3rd", "4th", … "11th", "21st".
std::string OrderLabel(int order);

// The chart's labels, lines and text scaled by scale (device pixel ratio, or
// width / 600 for a file):
//   - the order boundaries as thin vertical lines, each order named at the
//     top of its band ("1st", "2nd", …) where the band is wide enough;
//   - the birefringence lines, thin, the current one bold, each named with
//     its Δn where it leaves the chart;
//   - the present thickness as a dashed horizontal line labelled "30 µm";
//   - Γ numbered every 500 nm along the bottom and t every 10 µm up the left;
//   - a circle at (Γ, present thickness) for the marker's Γ, when it is given
//     and inside the chart.
struct ChartOverlay {
  int width = 0, height = 0;
  double scale = 1.0;
  OverlayInk ink;
  std::vector<OverlayLine> lines;
  std::vector<OverlayCircle> circles;
  std::vector<OverlayText> texts;
};
ChartOverlay BuildChartOverlay(const MichelLevyGeometry& geometry, std::optional<double> markerRetardationNm,
                               double scale);

// The birefringence line nearest the point (x, y) within tolerance device
// pixels (measured to the segment), as an index into geometry.lines; none
// when no line is that near.
std::optional<std::size_t> LineUnderCursor(const MichelLevyGeometry& geometry, double x, double y,
                                           double tolerancePixels);

}  // namespace miravel
