// The two halves of a summed row of the colour figure, each on its own: the
// waves of 64 points at every node of the spectrum (stereographic or under an
// objective), and the spectrum's sum over those points' node values in lanes
// against the same sum point by point through glibc's cosines and sines.
// Per point: the wall time over the 64 points.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "optics/batch_optics.h"
#include "optics/jones.h"
#include "render/colour_pixel.h"
#include "render/figure_inputs.h"
#include "render/one_point_colour.h"

namespace {

using namespace miravel;

struct RowCase {
  const char* label;
  const char* alpha;
  const char* beta;
  const char* gamma;
  const char* theta;
  bool objective;
};

constexpr RowCase kRowCases[] = {
    {"quartz at start-up", "1.544", "1.544", "1.553", "0", false},
    {"calcite down the axis", "1.486", "1.658", "1.658", "90", false},
    {"aragonite Bxa under NA 0.85", "1.53", "1.68", "1.685", "90", true},
};

constexpr std::size_t kPoints = 64;
constexpr double kRowY = 140.5;

ColourPointSetup SetupOf(const RowCase& c) {
  SettingsValues fields;
  fields.text = {c.alpha, c.beta, c.gamma, "0", "40", "0", c.theta, "180"};
  fields.useTwoV = false;
  ColourSettings colour;
  if (c.objective) colour.objective = kObjectiveDry085;
  return SetUpColourPoints(ReadFigureInputs(fields), colour);
}

std::vector<double> RowPoints() {
  std::vector<double> x;
  for (std::size_t i = 0; i < kPoints; ++i) x.push_back(60.0 + 2.5 * static_cast<double>(i));
  return x;
}

// The nodes' waves of the row, each node's components the next one's guesses
// (a uniaxial node's in closed form), as colour_row.cpp finds them.
void NodeWaves(const ColourPointSetup& setup, const std::vector<double>& x,
               std::vector<std::vector<StereographicWave>>& waves) {
  RowFrames frames;
  for (std::size_t j = 0; j < setup.nodes.size(); ++j) {
    const SpectralNode& node = setup.nodes[j];
    const std::span<const StereographicWave> near =
        j == 0 ? std::span<const StereographicWave>{} : std::span<const StereographicWave>(waves[j - 1]);
    const UniaxialDielectric* uniaxial = node.uniaxial ? &*node.uniaxial : nullptr;
    if (setup.objective)
      ObjectiveWaves(x, kRowY, *setup.objective, node.indices.beta, setup.view, node.D, node.dielectric,
                     setup.thicknessUm, waves[j], BestSimdLevel(), near, j == setup.nodes.size() / 2, uniaxial);
    else
      StereographicWaves(x, kRowY, setup.R, setup.view, node.D, node.dielectric, setup.thicknessUm, waves[j],
                         BestSimdLevel(), near, j == setup.nodes.size() / 2, &frames, uniaxial);
  }
}

void BM_SummedRowWaves(benchmark::State& state) {
  const RowCase& c = kRowCases[state.range(0)];
  const ColourPointSetup setup = SetupOf(c);
  const std::vector<double> x = RowPoints();
  std::vector<std::vector<StereographicWave>> waves(setup.nodes.size(), std::vector<StereographicWave>(kPoints));
  for (auto _ : state) {
    NodeWaves(setup, x, waves);
    benchmark::DoNotOptimize(waves.back().data());
  }
  state.counters["per_point"] = benchmark::Counter(
      static_cast<double>(kPoints), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(c.label) + ", " + std::to_string(setup.nodes.size()) + " nodes");
}

BENCHMARK(BM_SummedRowWaves)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// range(1): 0 the lanes' sum, 1 the one-point sum through glibc.
void BM_SpectrumSum(benchmark::State& state) {
  const RowCase& c = kRowCases[state.range(0)];
  const bool onePoint = state.range(1) == 1;
  const ColourPointSetup setup = SetupOf(c);
  const std::vector<double> x = RowPoints();
  std::vector<std::vector<StereographicWave>> waves(setup.nodes.size(), std::vector<StereographicWave>(kPoints));
  NodeWaves(setup, x, waves);
  std::vector<lanes::SpectrumValues> values(kPoints);
  for (std::size_t i = 0; i < kPoints; ++i)
    for (std::size_t j = 0; j < setup.nodes.size(); ++j) {
      values[i].G[j] = waves[j][i].retardationNm;
      values[i].A[j] = waves[j][i].anisotropyA;
      values[i].C[j] = waves[j][i].anisotropyC;
      if (j == setup.nodes.size() / 2) values[i].cosR = waves[j][i].cosR;
    }
  lanes::SpectrumPlan plan;
  plan.lines = setup.spectrumLines.size();
  plan.nodes = setup.nodes.size();
  plan.line = setup.spectrumLines.data();
  plan.active = !setup.rotationPerUm.empty();
  plan.white = setup.white;
  plan.whiteEndNm = kWhiteTableEndNm;
  plan.thicknessUm = setup.thicknessUm;
  std::vector<LinearRgb> out(kPoints);
  for (auto _ : state) {
    if (onePoint)
      for (std::size_t i = 0; i < kPoints; ++i) out[i] = SpectralColourOf(setup, values[i]);
    else
      SpectrumSums(plan, values, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["per_point"] = benchmark::Counter(
      static_cast<double>(kPoints), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(c.label) + (onePoint ? ", one point at a time through glibc" : ", lanes"));
}

BENCHMARK(BM_SpectrumSum)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
