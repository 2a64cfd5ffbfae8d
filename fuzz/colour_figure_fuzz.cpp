// Fuzz target for DrawColourFigure: arbitrary field texts, every light, plate
// and polar position, and any double as the thickness (input format in
// colour_input.h). Besides not crashing (and returning: libFuzzer's -timeout),
// a drawing must give a 300 × 300 RGB32 image that leaves the background and
// the black outline of the cleared field as they are, and an empty white field
// when the radius of view gives no figure.

#include <cstdint>

#include "colour_input.h"
#include "fuzz_check.h"
#include "fuzz_target.h"
#include "render/draw_figure.h"
#include "render/field_reading.h"
#include "render/view_surface.h"

namespace miravel::fuzz {
namespace {

// The cleared field, checked once to be background and black outside its
// white inside.
const QImage& EmptyField() {
  static const QImage empty = [] {
    ViewSurface surface;
    ClearView(surface);
    const QImage image = surface.image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        const bool inside = (x - 150) * (x - 150) + (y - 150) * (y - 150) < 22500;
        MIRAVEL_FUZZ_CHECK(p == ViewSurface::kBackground || p == qRgb(0, 0, 0) || (inside && p == ViewSurface::kFill),
                           "the cleared field has %08X at (%d, %d)", p, x, y);
      }
    return image;
  }();
  return empty;
}

}  // namespace
}  // namespace miravel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace miravel;
  using namespace miravel::fuzz;
  const ColourInput input = DecodeColourInput(data, size);
  const QImage& empty = EmptyField();

  const QImage image = DrawColourFigure(input.figure.settings, input.colour);

  MIRAVEL_FUZZ_CHECK(image.width() == ViewSurface::kSize && image.height() == ViewSurface::kSize,
                     "the image is %d x %d", image.width(), image.height());
  MIRAVEL_FUZZ_CHECK(image.format() == QImage::Format_RGB32, "the image has format %d",
                     static_cast<int>(image.format()));
  for (int y = 0; y < ViewSurface::kSize; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto* before = reinterpret_cast<const QRgb*>(empty.constScanLine(y));
    for (int x = 0; x < ViewSurface::kSize; ++x) {
      if (before[x] == ViewSurface::kFill) continue;
      MIRAVEL_FUZZ_CHECK(line[x] == before[x], "(%d, %d) outside the field's inside is %08X, not %08X", x, y, line[x],
                         before[x]);
    }
  }
  if (!FieldScaleOf(input.figure.settings.FieldText(kRadiusField))) {
    MIRAVEL_FUZZ_CHECK(image == empty, "a radius of view without a figure gave a drawing");
  }
  return 0;
}
