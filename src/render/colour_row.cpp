#include <algorithm>
#include <array>
#include <stdexcept>

#include "optics/jones.h"
#include "render/colour_pixel.h"
#include "render/one_point_colour.h"

namespace miravel {

namespace {

using NodeValues = lanes::SpectrumValues;

// The waves of a row's points for one node's crystal, in lanes: under the
// stereographic projection or through the objective, whose rays name the
// wave normals of the node's β.
void RowWaves(const ColourPointSetup& setup, const SpectralNode& node, std::span<const double> points, double y,
              std::span<StereographicWave> out, SimdLevel level, std::span<const StereographicWave> near = {},
              bool meanCosine = true, RowFrames* frames = nullptr, bool closedForm = false) {
  const UniaxialDielectric* uniaxial = closedForm && node.uniaxial ? &*node.uniaxial : nullptr;
  if (setup.objective)
    ObjectiveWaves(points, y, *setup.objective, node.indices.beta, setup.view, node.D, node.dielectric,
                   setup.thicknessUm, out, level, near, meanCosine, uniaxial);
  else
    StereographicWaves(points, y, setup.R, setup.view, node.D, node.dielectric, setup.thicknessUm, out, level, near,
                       meanCosine, frames, uniaxial);
}

// The spectrum's sum as the lanes take it.
lanes::SpectrumPlan PlanOf(const ColourPointSetup& setup) {
  lanes::SpectrumPlan plan;
  plan.lines = setup.spectrumLines.size();
  plan.nodes = setup.nodes.size();
  plan.line = setup.spectrumLines.data();
  plan.active = !setup.rotationPerUm.empty();
  plan.white = setup.white;
  plan.whiteEndNm = kWhiteTableEndNm;
  plan.thicknessUm = setup.thicknessUm;
  return plan;
}

// The spectrum's sum for the points of a row, their nodes' waves found in
// lanes, each node's normal components the next one's guesses; a point that
// any node leaves to the one-point path is coloured there whole.
void SpectralRow(const ColourPointSetup& setup, std::span<const double> x, double y, std::span<LinearRgb> out,
                 SimdLevel level) {
  // A small batch: each point holds its values at every node on the stack.
  constexpr std::size_t kBatch = 64;
  // Each thread's values, kept from call to call: 128 KB that every batch
  // cleared before. Only the nodes' entries are read, each written first.
  static thread_local std::array<NodeValues, kBatch> values;
  std::array<StereographicWave, kBatch> first, second;
  std::array<bool, kBatch> general;
  const std::size_t nodes = setup.nodes.size();
  for (std::size_t begin = 0; begin < x.size(); begin += kBatch) {
    const std::size_t count = std::min(kBatch, x.size() - begin);
    const std::span<const double> points = x.subspan(begin, count);
    general.fill(true);
    RowFrames frames;
    StereographicWave* previous = first.data();
    StereographicWave* current = second.data();
    for (std::size_t j = 0; j < nodes; ++j) {
      const SpectralNode& node = setup.nodes[j];
      // Only the middle node's mean wave enters the sum (its path).
      RowWaves(setup, node, points, y, std::span(current, count), level,
               j == 0 ? std::span<const StereographicWave>{} : std::span(previous, count), j == nodes / 2, &frames,
               true);
      for (std::size_t i = 0; i < count; ++i) {
        const StereographicWave& w = current[i];
        general[i] = general[i] && w.general;
        values[i].G[j] = w.retardationNm;
        values[i].A[j] = w.anisotropyA;
        values[i].C[j] = w.anisotropyC;
        if (j == nodes / 2) values[i].cosR = w.cosR;
      }
      std::swap(previous, current);
    }
    // A point left to the one-point path enters the lanes' sum as a plain
    // zero retardation, so that no lane carries an undefined phase.
    for (std::size_t i = 0; i < count; ++i)
      if (!general[i]) {
        values[i].G.fill(0.0);
        values[i].A.fill(0.0);
        values[i].C.fill(0.0);
        values[i].cosR = 1.0;
      }
    const std::span<LinearRgb> colours = out.subspan(begin, count);
    const bool summed = SpectrumSums(PlanOf(setup), std::span(values.data(), count), colours, level);
    for (std::size_t i = 0; i < count; ++i)
      if (!general[i] || !summed)
        colours[i] = general[i] ? SpectralColourOf(setup, values[i]) : ColourOfPoint(setup, points[i], y);
  }
}

}  // namespace

void ColoursOfRow(const ColourPointSetup& setup, std::span<const double> x, double y, std::span<LinearRgb> out,
                  SimdLevel level) {
  const std::size_t n = x.size();
  if (out.size() != n) throw std::invalid_argument("a row's points and colours of different lengths");
  if (!SimdLevelAvailable(level)) level = BestSimdLevel();
  if (level == SimdLevel::Scalar) {
    for (std::size_t i = 0; i < n; ++i) out[i] = ColourOfPoint(setup, x[i], y);
    return;
  }
  if (!setup.table) {
    SpectralRow(setup, x, y, out, level);
    return;
  }
  // A batch at a time on the stack: a drawing allocates nothing per row.
  constexpr std::size_t kBatch = 64;
  std::array<StereographicWave, kBatch> waves;
  std::array<float, kBatch> slopes{};
  std::array<double, kBatch> ys;
  ys.fill(y);
  for (std::size_t begin = 0; begin < n; begin += kBatch) {
    const std::size_t count = std::min(kBatch, n - begin);
    const std::span<const double> points = x.subspan(begin, count);
    RowWaves(setup, setup.reference, points, y, std::span(waves.data(), count), level);
    if (setup.melatopeVibrations)
      VibrationSlopes(points, std::span(ys.data(), count), std::span(&setup.screen, 1), std::span(slopes.data(), count),
                      level);
    for (std::size_t i = 0; i < count; ++i) {
      const StereographicWave& w = waves[i];
      if (!w.general) {
        out[begin + i] = ColourOfPoint(setup, points[i], y);
        continue;
      }
      const DoubleAngle chi = SlowOf(setup, slopes[i], w.slow, w.anisotropyA, w.anisotropyC);
      out[begin + i] = InterferenceColour(*setup.table, w.retardationNm, chi.cos, chi.sin);
    }
  }
}

}  // namespace miravel
