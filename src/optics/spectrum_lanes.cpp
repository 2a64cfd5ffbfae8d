// Built twice, as optics_lanes.cpp is, MIRAVEL_SPECTRUM_KERNELS naming the
// kernel set. Each step mirrors the one-point sum (SpectralColourOf in
// render/colour_pixel.cpp) term for term and in the same order, but for the
// terms that polars along the screen's axes reduce to rounding, which are left
// out, and the products that lines without an accessory share, which are
// found once (LineTermsOf). The cosines and sines are SLEEF's or turned on
// from the line before instead of glibc's, and the four-lane set, built with
// FMA, fuses multiplications and additions where the compiler finds them (its
// SLEEF functions are the AVX2 ones, which fuse too).
#include "optics/spectrum_lanes.h"

#include <sleef.h>

#include <numbers>
#include <utility>

#include "optics/lane_arithmetic.h"

#ifndef MIRAVEL_SPECTRUM_KERNELS
#error "built with MIRAVEL_SPECTRUM_KERNELS naming the kernel set"
#endif

namespace miravel::lanes {

namespace {

// cos and sin of x, |x| ≤ π.
inline void CosSin(D x, D& c, D& s) {
#if MIRAVEL_LANES == 4
  const Sleef___m256d_2 r = Sleef_sincosd4_u10avx2((__m256d)x);
#else
  const Sleef___m128d_2 r = Sleef_sincosd2_u10sse2((__m128d)x);
#endif
  s = (D)r.x;
  c = (D)r.y;
}

// SlowDoubleAngle(A, C) (screen_waves.h): −(A, C)/|(A, C)|, along x where the
// section is a circle.
inline void SlowDoubleAngle(D a, D c, D& cos2, D& sin2) {
  const D length = Sqrt(a * a + c * c);
  const M round = ~(length > 0.0);
  cos2 = Select(round, Splat(1.0), -a / length);
  sin2 = Select(round, Splat(0.0), -c / length);
}

// The largest second difference of the phase (radians) the lines are turned
// on by: white light's orders up to the table's end bend by less than 0.07 rad
// from line to line.
constexpr double kSmallBend = 0.125;

// cos x and sin x for |x| ≤ ⅛ from their Taylor series to x⁸ and x⁹, whose
// remainders, below x¹⁰/10! and x¹¹/11!, are under 3·10⁻¹⁶ there; Horner's
// scheme in x².
inline void SmallCosSin(D x, D& c, D& s) {
  const D xx = x * x;
  // cos x = 1 − x²·(1/2! − x²/4! + x⁴/6! − x⁶/8!), sin x = x − x³·(1/3! − x²/5! + x⁴/7! − x⁶/9!).
  const D pc = ((-1.0 / 40320.0 * xx + 1.0 / 720.0) * xx - 1.0 / 24.0) * xx + 0.5;
  const D ps = ((-1.0 / 362880.0 * xx + 1.0 / 5040.0) * xx - 1.0 / 120.0) * xx + 1.0 / 6.0;
  c = 1.0 - xx * pc;
  s = x - x * xx * ps;
}

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// CosSinOfTurns: adding and taking away 1.5·2⁵² rounds to a whole number.
constexpr double kRound = 6755399441055744.0;

// What a group of lanes holds at each line before the phases' cosines and
// sines: the retardation, the phase in turns, and for quartz δ, the rotation
// θ, Δ and 1/Δ.
struct GroupLines {
  D g[kMaxSpectrumNodes], turns[kMaxSpectrumNodes];
  D delta[kMaxSpectrumNodes], rotation[kMaxSpectrumNodes], bigDelta[kMaxSpectrumNodes], perDelta[kMaxSpectrumNodes];
  // The phase's second difference (radians) and, at the lines where the
  // phase is not turned on from the line before, its cosine and sine and
  // those of its step from the line before, from SLEEF.
  D bend[kMaxSpectrumNodes];
  bool seeded[kMaxSpectrumNodes];
  D seedCos[kMaxSpectrumNodes], seedSin[kMaxSpectrumNodes], seedStepCos[kMaxSpectrumNodes],
      seedStepSin[kMaxSpectrumNodes];
};

// cos and sin of the phase 2π·turns: from SLEEF at the first two lines and
// wherever the phase's second difference is not small, otherwise turned on
// from the line before (SumLines). The library's calls are made here, apart
// from the lines' sum, which keeps its values in registers.
void SeedPhases(std::size_t lines, GroupLines& l) {
  D previousTurns = Splat(0.0), previousStep = Splat(0.0);
  for (std::size_t k = 0; k < lines; ++k) {
    const D turns = l.turns[k];
    const D step = turns - previousTurns;
    const D bend = kTwoPi * (step - previousStep);
    l.bend[k] = bend;
    l.seeded[k] = !(k >= 2 && AllLanes(Abs(bend) <= kSmallBend));
    if (l.seeded[k]) {
      CosSin(kTwoPi * (turns - ((turns + kRound) - kRound)), l.seedCos[k], l.seedSin[k]);
      if (k >= 1) CosSin(kTwoPi * (step - ((step + kRound) - kRound)), l.seedStepCos[k], l.seedStepSin[k]);
    }
    previousTurns = turns;
    previousStep = step;
  }
}

// And what it holds at each node, with the slow direction the lines share
// where the nodes agree on it (one).
struct GroupNodes {
  D G[kMaxSpectrumNodes], A[kMaxSpectrumNodes], C[kMaxSpectrumNodes];
  D middleCos, middleSin;
  M one;
};

// The cosine and sine of line k's phase and of its step from line k − 1,
// from those of the line before.
inline void NextPhase(const GroupLines& l, std::size_t k, D& phaseCos, D& phaseSin, D& stepCos, D& stepSin) {
  // The step from line k − 1 to k is the step before turned by the second
  // difference ε, whose cosine and sine the Taylor series gives to the last
  // bit for |2πε| ≤ ⅛.
  if (!l.seeded[k]) {
    D bc, bs;
    SmallCosSin(l.bend[k], bc, bs);
    const D sc = stepCos * bc - stepSin * bs, ss = stepSin * bc + stepCos * bs;
    stepCos = sc;
    stepSin = ss;
    const D pc = phaseCos * stepCos - phaseSin * stepSin, ps = phaseSin * stepCos + phaseCos * stepSin;
    phaseCos = pc;
    phaseSin = ps;
  } else {
    phaseCos = l.seedCos[k];
    phaseSin = l.seedSin[k];
    if (k >= 1) {
      stepCos = l.seedStepCos[k];
      stepSin = l.seedStepSin[k];
    }
  }
}

// A line's weighted sum of four consecutive node values.
inline D AtLine(const SpectrumLine& line, std::size_t nodes, const D* v) {
  const std::size_t j = static_cast<std::size_t>(line.first);
  return nodes == 1 ? v[0] : line.w[0] * v[j] + line.w[1] * v[j + 1] + line.w[2] * v[j + 2] + line.w[3] * v[j + 3];
}

// Which of the transmission's terms the lines take (LineTermsOf): all of
// them; those polars along the screen's axes leave (flat); or flat terms the
// same at every line, no accessory turning the light by wavelength (uniform),
// whose product of the slow direction's terms a group shares.
enum class LineTerms { kAll, kFlat, kUniform };

// Line k's transmission for the slow direction (Cc, S) and the phase's cosine
// and sine: EllipticTransmission (polarisation_path.h) for quartz, the linear
// retarder's terms otherwise, each with the terms kTerms keeps.
template <bool kActive, bool kZero, LineTerms kTerms>
inline D LineTransmission(const SpectrumLine& line, const GroupLines& l, std::size_t k, D Cc, D S, D shared, D cosD,
                          D sinD) {
  constexpr bool kFlat = kTerms != LineTerms::kAll;
  D T;
  if constexpr (kActive && kTerms == LineTerms::kUniform) {
    // EllipticTransmission without m3's and p × b's terms, (b·m)(m·p) being
    // (δ/Δ)²·shared.
    const D along = l.delta[k] * l.perDelta[k];
    T = 0.5 * (1.0 + line.bp * cosD + (along * along) * shared * (1.0 - cosD));
  } else if constexpr (kActive && kFlat) {
    // EllipticTransmission without m3's and p × b's terms.
    const D along = l.delta[k] * l.perDelta[k];
    const D bm = along * (line.b[0] * Cc + line.b[1] * S), mp = along * (Cc * line.p[0] + S * line.p[1]);
    T = 0.5 * (1.0 + line.bp * cosD + bm * mp * (1.0 - cosD));
  } else if constexpr (kTerms == LineTerms::kUniform) {
    T = line.c0 + line.c1 * cosD + (1.0 - cosD) * shared;
  } else if constexpr (kFlat) {
    T = line.c0 + line.c1 * cosD + (1.0 - cosD) * (S * S * line.c2);
  } else if constexpr (kActive) {
    // EllipticTransmission (polarisation_path.h).
    const D perDelta = l.perDelta[k];
    const D along = l.delta[k] * perDelta;
    const D m1 = along * Cc, m2 = along * S, m3 = (2.0 * l.rotation[k]) * perDelta;
    const D bm = line.b[0] * m1 + line.b[1] * m2 + line.b[2] * m3;
    const D mp = m1 * line.p[0] + m2 * line.p[1] + m3 * line.p[2];
    T = 0.5 *
        (1.0 + line.bp * cosD + (m1 * line.pb[0] + m2 * line.pb[1] + m3 * line.pb[2]) * sinD + bm * mp * (1.0 - cosD));
  } else {
    T = line.c0 + line.c1 * cosD + (1.0 - cosD) * (S * S * line.c2 + Cc * S * line.c3) +
        sinD * (S * line.c4 + Cc * line.c5);
  }
  // Without a phase (Δ = 0) quartz passes ½·(1 + b·p).
  if constexpr (kActive && kZero) T = Select(l.bigDelta[k] == 0.0, Splat(0.5 * (1.0 + line.bp)), T);
  return T;
}

// The lines' colour summed for one group, each case a separate loop:
// kActive quartz's optical activity, kOne every lane's direction shared by
// its lines, kBeyond some lane beyond the white table's end, kZero some lane
// without a phase; kTerms the terms the lines take (kUniform only with kOne).
template <bool kActive, bool kOne, bool kBeyond, bool kZero, LineTerms kTerms>
void SumLines(const SpectrumPlan& plan, const GroupNodes& nodes, const GroupLines& l, D (&sum)[3]) {
  D phaseCos = Splat(1.0), phaseSin = Splat(0.0), stepCos = Splat(1.0), stepSin = Splat(0.0);
  D sum0 = Splat(0.0), sum1 = Splat(0.0), sum2 = Splat(0.0);
  // Uniform lines: the slow direction's terms, the same at every line.
  D shared{};
  if constexpr (kTerms == LineTerms::kUniform) {
    static_assert(kOne);
    const SpectrumLine& first = plan.line[0];
    const D Cc = nodes.middleCos, S = nodes.middleSin;
    shared = kActive ? (first.b[0] * Cc + first.b[1] * S) * (Cc * first.p[0] + S * first.p[1]) : S * S * first.c2;
  }
  for (std::size_t k = 0; k < plan.lines; ++k) {
    const SpectrumLine& line = plan.line[k];
    D Cc = nodes.middleCos, S = nodes.middleSin;
    if constexpr (!kOne) {
      D cc, ss;
      SlowDoubleAngle(AtLine(line, plan.nodes, nodes.A), AtLine(line, plan.nodes, nodes.C), cc, ss);
      Cc = Select(nodes.one, nodes.middleCos, cc);
      S = Select(nodes.one, nodes.middleSin, ss);
    }
    NextPhase(l, k, phaseCos, phaseSin, stepCos, stepSin);
    D cosD = phaseCos, sinD = phaseSin;
    if constexpr (kBeyond) {
      // Beyond the white table's end the orders have merged: cos and sin average 0.
      const M beyond = ~(l.g[k] < plan.whiteEndNm);
      cosD = Select(beyond, Splat(0.0), cosD);
      sinD = Select(beyond, Splat(0.0), sinD);
    }
    const D T = LineTransmission<kActive, kZero, kTerms>(line, l, k, Cc, S, shared, cosD, sinD);
    sum0 += T * line.rgb[0];
    sum1 += T * line.rgb[1];
    sum2 += T * line.rgb[2];
  }
  sum[0] = sum0;
  sum[1] = sum1;
  sum[2] = sum2;
}

using SumLinesFunction = void (*)(const SpectrumPlan&, const GroupNodes&, const GroupLines&, D (&)[3]);

template <int kCase>
constexpr SumLinesFunction kSumLines =
    SumLines<(kCase & 1) != 0, (kCase & 2) != 0, (kCase & 4) != 0, (kCase & 8) != 0, LineTerms(kCase / 16)>;

// kUniform's cases without kOne (bit 2) are never taken: they stand in as the
// flat ones.
template <int kCase>
constexpr int kTakenCase = kCase / 16 == 2 && (kCase & 2) == 0 ? kCase - 16 : kCase;

template <int... kCases>
constexpr std::array<SumLinesFunction, sizeof...(kCases)> TakenCases(std::integer_sequence<int, kCases...>) {
  return {kSumLines<kTakenCase<kCases>>...};
}

constexpr auto kSumLinesCases = TakenCases(std::make_integer_sequence<int, 48>{});

// The lines are flat where every line's polars leave out, to rounding (below
// 1e-15), the terms of the transmission in the sine of the phase, and for
// quartz those of m3 = 2θ/Δ, and for a linear retarder c3's: so the polars
// crossed or parallel along the screen's axes, where those terms are what
// rounding leaves of cos 180° and sin 180°. Leaving them out moves each
// colour by less than 1e-15. They are uniform where the terms kept are the
// same at every line as well, without an accessory.
LineTerms LineTermsOf(const SpectrumPlan& plan) {
  constexpr double kRounding = 1e-15;
  // No library function here: an inline one built for these lanes could
  // serve the whole program.
  const auto small = [](double v) { return v < kRounding && v > -kRounding; };
  bool uniform = true;
  for (std::size_t k = 0; k < plan.lines; ++k) {
    const SpectrumLine &l = plan.line[k], &first = plan.line[0];
    const bool flat = plan.active ? small(l.pb[0]) && small(l.pb[1]) && small(l.pb[2]) && small(l.p[2]) && small(l.b[2])
                                  : small(l.c3) && small(l.c4) && small(l.c5);
    if (!flat) return LineTerms::kAll;
    uniform = uniform && (plan.active ? l.b[0] == first.b[0] && l.b[1] == first.b[1] && l.p[0] == first.p[0] &&
                                            l.p[1] == first.p[1] && l.bp == first.bp
                                      : l.c0 == first.c0 && l.c1 == first.c1 && l.c2 == first.c2);
  }
  return uniform ? LineTerms::kUniform : LineTerms::kFlat;
}

// The nodes' values of a group, and whether they agree on the slow
// direction: where they do to 1e-9 rad it is the same for every line.
void GatherNodes(const SpectrumPlan& plan, const SpectrumValues* values, const Group& g, GroupNodes& to) {
  for (std::size_t j = 0; j < plan.nodes; ++j) {
    to.G[j] = Gather(g, [&](std::size_t i) { return values[i].G[j]; });
    to.A[j] = Gather(g, [&](std::size_t i) { return values[i].A[j]; });
    to.C[j] = Gather(g, [&](std::size_t i) { return values[i].C[j]; });
  }
  const std::size_t mid = plan.nodes / 2;
  SlowDoubleAngle(to.A[mid], to.C[mid], to.middleCos, to.middleSin);
  // SameSlowDirection (screen_waves.h) of each node's and the middle one's.
  const auto pair = [](D a, D c, D& pa, D& pc, D& lengthSquared) {
    const D square = a * a + c * c;
    const M round = ~(square > 0.0);
    pa = Select(round, Splat(-1.0), a);
    pc = Select(round, Splat(0.0), c);
    lengthSquared = Select(round, Splat(1.0), square);
  };
  D ma, mc, ml;
  pair(to.A[mid], to.C[mid], ma, mc, ml);
  to.one = ~M{};
  for (std::size_t j = 0; j < plan.nodes; ++j) {
    D a, c, l;
    pair(to.A[j], to.C[j], a, c, l);
    const D cross = a * mc - c * ma;
    to.one &= (a * ma + c * mc > 0.0) & (cross * cross < 1e-18 * (l * ml));
  }
}

void Sums(std::size_t n, const SpectrumPlan& plan, const SpectrumValues* values, double* rgb) {
  GroupNodes nodes;
  GroupLines l;
  const LineTerms terms = plan.lines > 0 ? LineTermsOf(plan) : LineTerms::kAll;
  for (std::size_t base = 0; base < n; base += W) {
    const Group g = GroupAt(base, n);
    GatherNodes(plan, values, g, nodes);
    const D cosR = Gather(g, [&](std::size_t i) { return values[i].cosR; });
    const D path = plan.active ? Select(cosR > 0.0, plan.thicknessUm / cosR, Splat(0.0)) : Splat(0.0);
    // Whether any lane of any line lies beyond the white table's end, or has
    // no phase at all (Δ = 0): only then do the lines take those cases' paths.
    M beyondAny{}, zeroAny{};
    // First the lines' retardations and phases, which do not wait on one
    // another.
    for (std::size_t k = 0; k < plan.lines; ++k) {
      const SpectrumLine& line = plan.line[k];
      const D gk = AtLine(line, plan.nodes, nodes.G);
      l.g[k] = gk;
      // The phase in turns (for quartz that of its elliptic eigenwaves).
      D turns = gk * line.turnsPerNm;
      if (plan.active) {
        const D delta = kTwoPi * turns;
        const D rotation = line.rotationPerUm * path;
        const D Delta = Sqrt(delta * delta + 4.0 * rotation * rotation);
        zeroAny |= Delta == 0.0;
        turns = Delta * (1.0 / kTwoPi);
        l.delta[k] = delta;
        l.rotation[k] = rotation;
        l.bigDelta[k] = Delta;
        l.perDelta[k] = 1.0 / Delta;
      }
      if (plan.white) beyondAny |= ~(gk < plan.whiteEndNm);
      l.turns[k] = turns;
    }
    const int sumCase = (plan.active ? 1 : 0) | (AllLanes(nodes.one) ? 2 : 0) | (AnyLane(beyondAny) ? 4 : 0) |
                        (AnyLane(zeroAny) ? 8 : 0) | 16 * static_cast<int>(terms);
    SeedPhases(plan.lines, l);
    D sum[3];
    kSumLinesCases[sumCase](plan, nodes, l, sum);
    for (int j = 0; j < g.count; ++j)
      for (int i = 0; i < 3; ++i) rgb[3 * (base + j) + i] = sum[i][j];
  }
}

}  // namespace

extern const SpectrumKernels MIRAVEL_SPECTRUM_KERNELS;
const SpectrumKernels MIRAVEL_SPECTRUM_KERNELS{Sums};

}  // namespace miravel::lanes
