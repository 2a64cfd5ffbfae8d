// Colour figures: a full 300 × 300 drawing in white light with the gypsum plate
// (the live drag of the stage), without a plate and in sodium light, the
// gypsum figure at the sizes of a large window, the real microscope's paths,
// and the one-off cost of an interference table. Run under `taskset -c 0` for one core; per_pixel is
// the wall time of a drawing over the pixels it colours.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "optics/jones.h"
#include "render/colour_figure.h"
#include "render/colour_pixel.h"
#include "render/figure_inputs.h"

namespace {

using namespace miravel;

SettingsValues Diopside(const char* rotation) {
  SettingsValues fields;
  fields.text = {"1.679", "1.686", "1.708", "0", "40", "0", "0", rotation};
  fields.useTwoV = false;
  return fields;
}

void BM_ColourFigure(benchmark::State& state) {
  ColourSettings colour;
  colour.plate = static_cast<ColourSettings::Plate>(state.range(0));
  colour.light = static_cast<ColourSettings::Light>(state.range(1));
  const int size = static_cast<int>(state.range(2));
  ColourTableFor(colour);
  // Turn the stage a little at every drawing, as a drag does.
  const char* rotations[] = {"180", "181", "182", "183"};
  int i = 0;
  double coloured = 0.0;
  for (auto _ : state) {
    PixelBuffer image = DrawColourFigure(Diopside(rotations[i++ % 4]), colour, size);
    benchmark::DoNotOptimize(image.Data());
  }
  // The pixels inside the field, about π/4 of the picture.
  coloured = 3.14159265 / 4.0 * size * size;
  state.counters["per_pixel"] =
      benchmark::Counter(coloured, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  static const char* plates[] = {"no plate", "gypsum", "mica"};
  state.SetLabel(std::string("diopside, ") + plates[state.range(0)] + (state.range(1) ? ", sodium, " : ", white, ") +
                 std::to_string(size) + " px");
}

BENCHMARK(BM_ColourFigure)
    ->Args({ColourSettings::Gypsum, ColourSettings::White, 300})
    ->Args({ColourSettings::None, ColourSettings::White, 300})
    ->Args({ColourSettings::Mica, ColourSettings::Sodium, 300})
    ->Args({ColourSettings::Gypsum, ColourSettings::White, 600})
    ->Args({ColourSettings::Gypsum, ColourSettings::White, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The real microscope's paths at 300 × 300 and 1000 × 1000: white light summed
// wavelength by wavelength (dispersion, quartz's optical activity) and the
// table path under an objective, against the same settings under the
// stereographic projection.
struct MicroscopeCase {
  const char* label;
  const char* alpha;
  const char* beta;
  const char* gamma;
  const char* theta;
  bool objective;
  bool dispersion;
};

constexpr MicroscopeCase kMicroscopeCases[] = {
    {"quartz at start-up: dispersion and optical activity", "1.544", "1.544", "1.553", "0", false, true},
    {"calcite down the axis, dispersion", "1.486", "1.658", "1.658", "90", false, true},
    {"calcite under NA 0.85, dispersion", "1.486", "1.658", "1.658", "90", true, true},
    {"aragonite Bxa under NA 0.85, dispersion", "1.53", "1.68", "1.685", "90", true, true},
    {"calcite under NA 0.85, no dispersion (the table)", "1.486", "1.658", "1.658", "90", true, false},
    {"muscovite Bxa under NA 0.85 (no data: the table)", "1.563", "1.596", "1.601", "90", true, true},
    {"muscovite Bxa, stereographic (the table)", "1.563", "1.596", "1.601", "90", false, true},
    {"quartz, no dispersion: optical activity alone", "1.544", "1.544", "1.553", "0", false, false},
};

void BM_MicroscopeFigure(benchmark::State& state) {
  const MicroscopeCase& c = kMicroscopeCases[state.range(0)];
  ColourSettings colour;
  if (c.objective) colour.objective = kObjectiveDry085;
  colour.dispersion = c.dispersion;
  const char* rotations[] = {"180", "181", "182", "183"};
  int i = 0;
  for (auto _ : state) {
    SettingsValues fields;
    fields.text = {c.alpha, c.beta, c.gamma, "0", "40", "0", c.theta, rotations[i++ % 4]};
    fields.useTwoV = false;
    PixelBuffer image = DrawColourFigure(fields, colour, static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(image.Data());
  }
  state.SetLabel(std::string(c.label) + ", " + std::to_string(state.range(1)) + " px");
}

BENCHMARK(BM_MicroscopeFigure)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {300, 1000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One row of 1000 points of quartz's figure at start-up (dispersion and
// optical activity) at each instruction set: the scalar level sums each point
// through glibc, the vector levels in lanes.
void BM_SummedRow(benchmark::State& state) {
  const SimdLevel level = static_cast<SimdLevel>(state.range(0));
  if (!SimdLevelAvailable(level)) {
    state.SkipWithError("level not available on this processor");
    return;
  }
  SettingsValues fields;
  fields.text = {"1.544", "1.544", "1.553", "0", "40", "0", "0", "180"};
  fields.useTwoV = false;
  const ColourPointSetup setup = SetUpColourPoints(ReadFigureInputs(fields), ColourSettings{});
  std::vector<double> x;
  for (int i = 0; i < 1000; ++i) x.push_back(20.0 + 0.26 * i);
  std::vector<LinearRgb> out(x.size());
  for (auto _ : state) {
    ColoursOfRow(setup, x, 140.5, out, level);
    benchmark::DoNotOptimize(out.data());
  }
  static const char* names[] = {"scalar", "SSE2", "AVX2"};
  state.SetLabel(names[state.range(0)]);
}

BENCHMARK(BM_SummedRow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_InterferenceTable(benchmark::State& state) {
  InterferenceLight gypsum;
  gypsum.accessoryNm = kGypsumRetardationNm;
  for (auto _ : state) {
    InterferenceTable table = BuildInterferenceTable(gypsum);
    benchmark::DoNotOptimize(table.entries.data());
  }
  state.SetLabel("white light, gypsum plate");
}

BENCHMARK(BM_InterferenceTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
