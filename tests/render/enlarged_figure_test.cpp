// A figure enlarged for a drag's frame shows the field where a drawing at the
// larger side shows it: the bilinear mean of the four pixels about each
// pixel's figure point.
#include "render/enlarged_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "render/colour_figure.h"
#include "render/view_surface.h"

namespace miravel {
namespace {

// A 2 × 2 figure enlarged to 4 × 4: pixel i of 4 stands at (i + ½)·2/4 − ½ of
// the small one's pixels, that is −¼, ¼, ¾, 5⁄4, clamped to 0 … 1.
TEST(EnlargedFigure, TakesTheBilinearMeanAboutEachPixelsPoint) {
  PixelBuffer small(2, 2);
  small.Row(0)[0] = Rgb(0, 0, 0);
  small.Row(0)[1] = Rgb(200, 0, 0);
  small.Row(1)[0] = Rgb(0, 100, 0);
  small.Row(1)[1] = Rgb(200, 100, 40);
  const PixelBuffer large = EnlargedFigure(small, 4);
  ASSERT_EQ(large.Width(), 4);
  ASSERT_EQ(large.Height(), 4);
  const double at[4] = {0.0, 0.25, 0.75, 1.0};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      const double u = at[i], v = at[j];
      const Pixel p = large.At(i, j);
      EXPECT_EQ(Red(p), std::lround(200 * u)) << i << ", " << j;
      EXPECT_EQ(Green(p), std::lround(100 * v)) << i << ", " << j;
      EXPECT_EQ(Blue(p), std::lround(40 * u * v)) << i << ", " << j;
    }
  EXPECT_EQ(EnlargedFigure(small, 2), small) << "at its own side the figure itself";
}

// A calcite figure drawn at 250 pixels and shown at 1000, against the one
// drawn at 1000: the field's outline and what lies outside it are the larger
// drawing's own, and inside the rings stand in the same places, so the two
// differ only by the smoothing.
TEST(EnlargedFigure, AColourFigureShowsTheFieldWhereTheLargerDrawingShowsIt) {
  SettingsValues fields;
  fields.useTwoV = false;
  fields.text = {"1.486", "1.658", "1.658", "0", "40", "0", "0", "180"};
  ColourSettings colour;
  colour.thicknessUm = 80.0;
  const PixelBuffer large = DrawColourFigure(fields, colour, 1000);
  const PixelBuffer enlarged = EnlargedColourFigure(DrawColourFigure(fields, colour, 250), 1000);
  ASSERT_EQ(enlarged.Width(), 1000);
  ASSERT_EQ(enlarged.Height(), 1000);
  SettingsValues empty = fields;
  empty.text = {"1.486", "1.658", "1.658", "0", "0", "0", "0", "180"};  // a radius of view that gives no figure
  const PixelBuffer cleared = DrawColourFigure(empty, colour, 1000);
  double sum = 0.0;
  int count = 0, outline = 0;
  for (int j = 0; j < 1000; ++j)
    for (int i = 0; i < 1000; ++i) {
      const Pixel a = large.At(i, j), b = enlarged.At(i, j);
      if (cleared.At(i, j) != ViewSurface::kFill) {
        ASSERT_EQ(b, a) << "outline or outside at (" << i << ", " << j << ")";
        ++outline;
        continue;
      }
      const double x = (i + 0.5) * 0.3 - 0.5, y = (j + 0.5) * 0.3 - 0.5;
      if (std::hypot(x - 150.0, y - 150.0) > 140.0) continue;
      sum += std::abs(int(Red(a)) - int(Red(b))) + std::abs(int(Green(a)) - int(Green(b))) +
             std::abs(int(Blue(a)) - int(Blue(b)));
      count += 3;
    }
  EXPECT_GT(outline, 0);
  EXPECT_LT(sum / count, 3.0) << "mean difference, levels";
}

}  // namespace
}  // namespace miravel
