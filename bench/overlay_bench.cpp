// The colour window's per-event work besides the figure: the readout under the
// cursor (which must stay well under a millisecond) and the labels built and
// painted over a 1000 px figure; and a whole frame of a drag on a 1000 px
// window, whose rate must stay above 60 Hz.
#include <benchmark/benchmark.h>

#include "export/overlay_painter.h"
#include "render/colour_readout.h"
#include "render/figure_overlay.h"

namespace miravel {
namespace {

FigureInputs Muscovite() {
  SettingsValues fields;
  fields.useTwoV = false;
  fields.text = {"1.563", "1.596", "1.601", "0", "40", "0", "90", "135"};
  return ReadFigureInputs(fields);
}

void BM_ReadoutUnderTheCursor(benchmark::State& state) {
  const FigureInputs in = Muscovite();
  ColourSettings colour;
  colour.plate = ColourSettings::Gypsum;
  ReadColourAt(in, colour, 100.0, 100.0);  // the colour tables built
  double x = 60.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadColourAt(in, colour, x, 170.25));
    x = x < 240.0 ? x + 0.37 : 60.0;
  }
}
BENCHMARK(BM_ReadoutUnderTheCursor);

void BM_LabelsOverA1000PxFigure(benchmark::State& state) {
  const FigureInputs in = Muscovite();
  ColourSettings colour;
  colour.plate = ColourSettings::Gypsum;
  const PixelBuffer figure = DrawColourFigure(in, colour, 1000);
  for (auto _ : state) {
    PixelBuffer picture = figure;
    PaintOverlay(picture, BuildFigureOverlay(in, colour, 1000, 1.0, "Muscovite"));
    benchmark::DoNotOptimize(picture.Data());
  }
}
BENCHMARK(BM_LabelsOverA1000PxFigure)->Unit(benchmark::kMillisecond);

// What the colour window does for each degree a drag turns the stage: the
// figure drawn at the new rotation, the labels over a copy of it, the readout
// under the cursor. frames_per_second is the live rate (the window system's
// own blit comes on top).
void BM_DragFrameAt1000Px(benchmark::State& state) {
  FigureInputs in = Muscovite();
  ColourSettings colour;
  colour.plate = ColourSettings::Gypsum;
  ColourTableFor(colour);
  int degrees = 135;
  for (auto _ : state) {
    in.psi = DegreesToRadians(degrees);
    degrees = degrees < 225 ? degrees + 1 : 135;
    const PixelBuffer bare = DrawColourFigure(in, colour, 1000);
    PixelBuffer picture = bare;
    PaintOverlay(picture, BuildFigureOverlay(in, colour, 1000, 1.0, "Muscovite"));
    benchmark::DoNotOptimize(picture.Data());
    benchmark::DoNotOptimize(ReadColourAt(in, colour, 121.5, 170.25));
  }
  state.counters["frames_per_second"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DragFrameAt1000Px)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace miravel
