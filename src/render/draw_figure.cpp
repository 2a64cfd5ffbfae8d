#include "render/draw_figure.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "optics/optic_angle.h"
#include "optics/view_geometry.h"
#include "optics/vibration.h"
#include "render/field_reading.h"
#include "render/grid_scan.h"
#include "text/conversions.h"

namespace miravel {

namespace {

constexpr QRgb kBlackRgb = 0xFF000000u;
constexpr QRgb kBlueRgb = 0xFF0000FFu;

// The brushes of one grey drawing: brush k has the colour RGB(16k, 16k, 16k).
std::array<BrushHandle, 16> CreateGreyBrushes(ViewSurface& surface) {
  std::array<BrushHandle, 16> brushes{};
  for (unsigned k = 0; k < brushes.size(); ++k) brushes[k] = surface.CreateSolidBrush(qRgb(16 * k, 16 * k, 16 * k));
  return brushes;
}

// The drawing width is a 16-bit value; a quality beyond the 16-bit half range
// saturates, and a width below 1 draws single pixels.
int DotWidth(std::int16_t quality) { return std::clamp(2 * int{quality}, 1, 32767); }

}  // namespace

void ClearView(ViewSurface& surface) {
  surface.Clear();
  surface.Circle(150.0f, 150.0f, 150.0f, kBlackRgb);
}

FigureReport DrawFigure(const FigureSettings& settings, ViewSurface& surface, bool recordMarks) {
  ClearView(surface);
  FigureReport report;
  FigureInputs in;
  if (settings.UseTwoV()) {
    in.twoV = DegreesToRadians(Val(settings.FieldText(kTwoVField)));
    in.useIndices = false;
  } else {
    in.alpha = Single(Val(settings.FieldText(kAlphaField))).f();
    in.beta = Single(Val(settings.FieldText(kBetaField))).f();
    in.gamma = Single(Val(settings.FieldText(kGammaField))).f();
    in.twoV = Single(2.0 * std::atan(double{TanVz(in.alpha, in.beta, in.gamma)})).f();
    in.useIndices = true;
  }
  const bool grey = settings.GrayScale();
  report.mode = static_cast<DrawMode>((in.useIndices ? 1 : 0) + (grey ? 2 : 0));
  std::array<BrushHandle, 16> brushes{};
  if (grey) brushes = CreateGreyBrushes(surface);

  const float psi = DegreesToRadians(Val(settings.FieldText(kRotationField)));
  const std::optional<float> R = FieldScaleOf(settings.FieldText(kRadiusField));
  const float phi = DegreesToRadians(Val(settings.FieldText(kPhiField)));
  const float theta = DegreesToRadians(Val(settings.FieldText(kThetaField)));
  const std::int16_t quality = settings.ImageQuality();

  if (R) {
    report.hasFigure = true;
    in.R = *R;
    in.theta = theta;
    in.phi = phi;
    in.psi = psi;
    report.melatopes = ScreenMelatopes(in.twoV, theta, phi, psi, in.R);
    const std::vector<GridMark> marks = ScanGrid(in, report.melatopes, quality, grey);
    const int half = CInt(quality / 2.0f);
    for (const GridMark& m : marks) {
      ++report.inside;
      if (m.k == GridMark::kUnpainted) continue;
      ++report.painted;
      if (m.k == GridMark::kBlack) {
        surface.PatBlt(m.x - half, m.y - half, quality, quality, RasterOp::Blackness);
      } else {
        ++report.brushUses[static_cast<std::size_t>(m.k)];
        const BrushHandle previous = surface.SelectObject(brushes[static_cast<std::size_t>(m.k)]);
        surface.PatBlt(m.x - half, m.y - half, quality, quality, RasterOp::PatCopy);
        surface.SelectObject(previous);
      }
    }
    if (recordMarks) report.marks = marks;
  }
  if (grey)
    for (BrushHandle b : brushes) surface.DeleteObject(b);

  if (report.hasFigure) {
    surface.SetDrawWidth(DotWidth(quality));
    for (int i = 0; i < 4; ++i) {
      const float x = report.melatopes.x[static_cast<std::size_t>(i)];
      const float y = report.melatopes.y[static_cast<std::size_t>(i)];
      if (x > 0.0f && y > 0.0f && x < 300.0f && y < 300.0f) {
        surface.Point(x, y, kBlueRgb);
        ++report.dots;
      }
    }
    surface.SetDrawWidth(1);
  }
  return report;
}

}  // namespace miravel
