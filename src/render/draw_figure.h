#pragma once
// The interference figure: the empty field circle, the isogyres painted on a
// square grid, black or in sixteen greys, and the melatope dots.

#include <array>
#include <cstdint>
#include <vector>

#include "optics/direction.h"
#include "render/figure_settings.h"
#include "render/view_surface.h"

namespace miravel {

// 0 and 1 take the optic angle from the 2V field, 1 and 3 from the indices
// with the birefringence factor; 2 and 3 paint in greys.
enum class DrawMode : std::int16_t { TwoVBlack = 0, IndicesBlack = 1, TwoVGray = 2, IndicesGray = 3 };

// What became of one grid point inside the field.
struct GridMark {
  std::int32_t x, y;
  std::int16_t k;  // kUnpainted, kBlack, or the grey brush 0 to 15
  static constexpr std::int16_t kUnpainted = -2;
  static constexpr std::int16_t kBlack = -1;
};

struct FigureReport {
  DrawMode mode = DrawMode::TwoVBlack;
  bool hasFigure = false;  // false when the settings give no field to scan
  int inside = 0;          // grid points strictly inside the field circle
  int painted = 0;
  std::array<int, 16> brushUses{};
  MelatopeSet melatopes;
  int dots = 0;
  std::vector<GridMark> marks;  // filled only when asked for
};

// The empty field: the surface cleared and the white circle of radius 150.
void ClearView(ViewSurface& surface);

// Draws the figure for the given settings. Returns only when the figure is
// complete; the work may be spread over several threads, with the same result
// pixel for pixel.
FigureReport DrawFigure(const FigureSettings& settings, ViewSurface& surface, bool recordMarks = false);

}  // namespace miravel
