#include "optics/batch_optics.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "optics/optics_lanes.h"
#include "optics/vibration.h"
#include "optics/wave_lanes.h"

namespace miravel {

namespace {

// Points handed to a kernel at a time, with their inputs and outputs in plain
// form on the stack.
constexpr std::size_t kChunk = 64;

// The kernel set of a level, none at the scalar level: the level asked for
// if this processor runs it, else the best it runs.
struct KernelSets {
  const lanes::Kernels* optics;
  const lanes::WaveKernels* waves;
  const lanes::SpectrumKernels* spectrum;
};
KernelSets KernelsAt(SimdLevel level) {
  if (!SimdLevelAvailable(level)) level = BestSimdLevel();
#ifdef MIRAVEL_HAVE_LANES
  // The spectrum's AVX2 sum also fuses multiplications and additions: on a
  // processor with AVX2 but no FMA it takes the SSE2 sum.
  static const bool fma = __builtin_cpu_supports("fma");
  if (level == SimdLevel::Avx2)
    return {&lanes::kAvx2Kernels, &lanes::kAvx2WaveKernels,
            fma ? &lanes::kAvx2SpectrumKernels : &lanes::kSse2SpectrumKernels};
  if (level == SimdLevel::Sse2) return {&lanes::kSse2Kernels, &lanes::kSse2WaveKernels, &lanes::kSse2SpectrumKernels};
#endif
  return {nullptr, nullptr, nullptr};
}
const lanes::Kernels* KernelsFor(SimdLevel level) { return KernelsAt(level).optics; }

lanes::Trig Plain(const DirectionTrig& t) { return {t.sinPol.f(), t.cosPol.f(), t.sinAz.f(), t.cosAz.f()}; }

lanes::Set Plain(const MelatopeSet& s) {
  lanes::Set p{};
  std::copy(s.x.begin(), s.x.end(), p.x);
  std::copy(s.y.begin(), s.y.end(), p.y);
  return p;
}

void RequireSizes(bool ok) {
  if (!ok) throw std::invalid_argument("point batches of different lengths");
}

// body(begin, count) for every chunk of n points.
template <class Body>
void InChunks(std::size_t n, Body body) {
  for (std::size_t begin = 0; begin < n; begin += kChunk) body(begin, std::min(kChunk, n - begin));
}

}  // namespace

bool SimdLevelAvailable(SimdLevel level) {
  switch (level) {
    case SimdLevel::Scalar:
      return true;
#ifdef MIRAVEL_HAVE_LANES
    case SimdLevel::Sse2:
      return true;
    case SimdLevel::Avx2: {
      static const bool avx2 = __builtin_cpu_supports("avx2");
      return avx2;
    }
#else
    case SimdLevel::Sse2:
    case SimdLevel::Avx2:
      return false;
#endif
  }
  return false;
}

SimdLevel BestSimdLevel() {
  static const SimdLevel best = SimdLevelAvailable(SimdLevel::Avx2)   ? SimdLevel::Avx2
                                : SimdLevelAvailable(SimdLevel::Sse2) ? SimdLevel::Sse2
                                                                      : SimdLevel::Scalar;
  return best;
}

void VibrationSlopes(std::span<const double> px, std::span<const double> py, std::span<const MelatopeSet> sets,
                     std::span<float> out, SimdLevel level) {
  const std::size_t n = out.size();
  const bool oneSet = sets.size() == 1;
  RequireSizes(px.size() == n && py.size() == n && (oneSet || sets.size() == n));
  const auto setOf = [&](std::size_t i) -> const MelatopeSet& { return sets[oneSet ? 0 : i]; };
  const lanes::Kernels* kernels = KernelsFor(level);
  if (kernels == nullptr) {
    for (std::size_t i = 0; i < n; ++i) out[i] = VibrationSlope(px[i], py[i], setOf(i));
    return;
  }
  std::array<lanes::Set, kChunk> plain{};
  if (oneSet) plain[0] = Plain(sets[0]);
  std::array<bool, kChunk> general{};
  InChunks(n, [&](std::size_t begin, std::size_t count) {
    if (!oneSet)
      for (std::size_t i = 0; i < count; ++i) plain[i] = Plain(sets[begin + i]);
    kernels->slopes(count, &px[begin], &py[begin], plain.data(), oneSet, &out[begin], general.data());
    for (std::size_t i = 0; i < count; ++i)
      if (!general[i]) out[begin + i] = VibrationSlope(px[begin + i], py[begin + i], setOf(begin + i));
  });
}

void PixelToDirections(std::span<const std::int32_t> x, std::span<const std::int32_t> y, float R, const ViewTrig& view,
                       std::span<Direction> out, SimdLevel level) {
  const std::size_t n = out.size();
  RequireSizes(x.size() == n && y.size() == n);
  const lanes::Kernels* kernels = KernelsFor(level);
  if (kernels == nullptr) {
    for (std::size_t i = 0; i < n; ++i) out[i] = PixelToDirection(x[i], y[i], R, view);
    return;
  }
  const lanes::View plainView{R, Plain(view.pole), view.cosPsi.f(), view.sinPsi.f()};
  std::array<float, kChunk> pol{}, az{};
  std::array<bool, kChunk> general{};
  InChunks(n, [&](std::size_t begin, std::size_t count) {
    kernels->directions(count, &x[begin], &y[begin], plainView, pol.data(), az.data(), general.data());
    for (std::size_t i = 0; i < count; ++i)
      out[begin + i] = general[i] ? Direction{pol[i], az[i]} : PixelToDirection(x[begin + i], y[begin + i], R, view);
  });
}

void LocalMelatopeSets(std::span<const DirectionTrig> poles, float R, const AxisTrig& axes, std::span<MelatopeSet> out,
                       SimdLevel level) {
  const std::size_t n = out.size();
  RequireSizes(poles.size() == n);
  const lanes::Kernels* kernels = KernelsFor(level);
  if (kernels == nullptr) {
    for (std::size_t i = 0; i < n; ++i) out[i] = LocalMelatopes(poles[i], R, axes);
    return;
  }
  const lanes::Trig axis0 = Plain(axes.axis0), axis1 = Plain(axes.axis1);
  std::array<lanes::Trig, kChunk> plainPoles{};
  std::array<lanes::Set, kChunk> sets{};
  std::array<bool, kChunk> general{};
  InChunks(n, [&](std::size_t begin, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) plainPoles[i] = Plain(poles[begin + i]);
    kernels->localSets(count, plainPoles.data(), R, axis0, axis1, sets.data(), general.data());
    for (std::size_t i = 0; i < count; ++i) {
      MelatopeSet& set = out[begin + i];
      if (!general[i]) {
        set = LocalMelatopes(poles[begin + i], R, axes);
        continue;
      }
      std::copy(sets[i].x, sets[i].x + 4, set.x.begin());
      std::copy(sets[i].y, sets[i].y + 4, set.y.begin());
    }
  });
}

void SectionBirefringences(float alpha, float beta, float gamma, std::span<const DirectionTrig> normals,
                           std::span<const float> slopes, std::span<float> out, SimdLevel level) {
  const std::size_t n = out.size();
  RequireSizes(normals.size() == n && slopes.size() == n);
  const lanes::Kernels* kernels = KernelsFor(level);
  if (kernels == nullptr) {
    for (std::size_t i = 0; i < n; ++i) {
      const SectionQuadratic q = SectionCoefficients(alpha, beta, gamma, normals[i]);
      out[i] = SectionBirefringence(q.A, q.B, q.C, slopes[i]);
    }
    return;
  }
  std::array<lanes::Trig, kChunk> plain{};
  InChunks(n, [&](std::size_t begin, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) plain[i] = Plain(normals[begin + i]);
    kernels->birefringences(count, alpha, beta, gamma, plain.data(), &slopes[begin], &out[begin]);
  });
}

namespace {

// The waves of a row for a view whose projection is set in v.
void WavesOfRow(lanes::WaveView v, std::span<const double> x, double y, const ViewTrig& view, const double (&D)[3][3],
                const SectionDielectric& dielectric, double thicknessUm, std::span<StereographicWave> out,
                SimdLevel level, std::span<const StereographicWave> near, bool meanCosine, RowFrames* frames,
                const UniaxialDielectric* uniaxial) {
  static_assert(lanes::kFramePoints == kChunk);
  const std::size_t n = out.size();
  RequireSizes(x.size() == n && (near.empty() || near.size() == n));
  const lanes::WaveKernels* kernels = KernelsAt(level).waves;
  if (kernels == nullptr) {
    for (StereographicWave& w : out) w.general = false;
    return;
  }
  // The retardation's t·1000, as the one-point path forms it.
  v.cosPsi = view.cosPsi;
  v.sinPsi = view.sinPsi;
  std::copy(&D[0][0], &D[0][0] + 9, &v.D[0][0]);
  std::copy(&dielectric.eps[0][0], &dielectric.eps[0][0] + 9, &v.eps[0][0]);
  std::copy(&dielectric.w[0][0], &dielectric.w[0][0] + 9, &v.w[0][0]);
  v.det = dielectric.det;
  v.nmPerDifference = thicknessUm * 1000.0;
  v.meanCosine = meanCosine;
  v.uniaxial = uniaxial != nullptr;
  if (uniaxial) {
    v.epsOrdinary = uniaxial->ordinary;
    v.epsProduct = uniaxial->product;
  }
  // The kernel writes every point's waves and flag into out itself.
  // A uniaxial crystal's waves in closed form take no guesses.
  const bool guesses = !near.empty() && uniaxial == nullptr;
  InChunks(n, [&](std::size_t begin, std::size_t count) {
    RowFrames* const kept = n <= kChunk ? frames : nullptr;
    kernels->waves(count, &x[begin], y, v, guesses ? &near[begin] : nullptr, kept ? kept->values.data() : nullptr,
                   kept && kept->kept, &out[begin]);
    if (kept) kept->kept = true;
  });
}

}  // namespace

void StereographicWaves(std::span<const double> x, double y, float R, const ViewTrig& view, const double (&D)[3][3],
                        const SectionDielectric& dielectric, double thicknessUm, std::span<StereographicWave> out,
                        SimdLevel level, std::span<const StereographicWave> near, bool meanCosine, RowFrames* frames,
                        const UniaxialDielectric* uniaxial) {
  // ScreenFrameAt's 1/R, as the one-point path forms it.
  lanes::WaveView v{};
  v.perR = 1.0 / double{R};
  WavesOfRow(v, x, y, view, D, dielectric, thicknessUm, out, level, near, meanCosine, frames, uniaxial);
}

void ObjectiveWaves(std::span<const double> x, double y, const Objective& objective, double index, const ViewTrig& view,
                    const double (&D)[3][3], const SectionDielectric& dielectric, double thicknessUm,
                    std::span<StereographicWave> out, SimdLevel level, std::span<const StereographicWave> near,
                    bool meanCosine, const UniaxialDielectric* uniaxial) {
  lanes::WaveView v{};
  v.objective = true;
  v.numericalAperture = objective.numericalAperture;
  v.index = index;
  WavesOfRow(v, x, y, view, D, dielectric, thicknessUm, out, level, near, meanCosine, nullptr, uniaxial);
}

bool SpectrumSums(const lanes::SpectrumPlan& plan, std::span<const lanes::SpectrumValues> values,
                  std::span<LinearRgb> out, SimdLevel level) {
  const std::size_t n = out.size();
  RequireSizes(values.size() == n);
  if (plan.nodes < 1 || plan.nodes > lanes::kMaxSpectrumNodes || plan.lines > lanes::kMaxSpectrumNodes)
    throw std::invalid_argument("a spectrum without nodes, or with more lines or nodes than white light's samples");
  const lanes::SpectrumKernels* kernels = KernelsAt(level).spectrum;
  if (kernels == nullptr) return false;
  std::array<double, 3 * kChunk> rgb{};
  InChunks(n, [&](std::size_t begin, std::size_t count) {
    kernels->sums(count, plan, &values[begin], rgb.data());
    for (std::size_t i = 0; i < count; ++i) out[begin + i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  });
  return true;
}

}  // namespace miravel
