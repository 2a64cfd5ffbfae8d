#include "optics/normal_components.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "optics/refraction.h"

namespace miravel {
namespace {

struct Frame {
  double F[3][3];  // columns e1, e2, N in crystal components
  Vec3 Column(int j) const { return {F[0][j], F[1][j], F[2][j]}; }
};

// A section whose normal has polar angle θ and azimuth φ in the crystal frame.
Frame FrameOf(double theta, double phi) {
  const double ct = std::cos(theta), st = std::sin(theta), cp = std::cos(phi), sp = std::sin(phi);
  return {{{ct * cp, -sp, st * cp}, {ct * sp, cp, st * sp}, {-st, 0.0, ct}}};
}

Vec3 Along(const Frame& f, double tx, double ty) {
  const Vec3 e1 = f.Column(0), e2 = f.Column(1);
  return {tx * e1.x + ty * e2.x, tx * e1.y + ty * e2.y, tx * e1.z + ty * e2.z};
}

// The normal components q = n·cos r of RefractPair's two waves, and their
// difference.
void ExpectTheExactWaves(const NormalComponents& q, const RefractedPair& exact, int i) {
  const double qFast = exact.fast.index * exact.fast.cosR, qSlow = exact.slow.index * exact.slow.cosR;
  EXPECT_NEAR(q.fast, qFast, 1e-11) << i;
  EXPECT_NEAR(q.slow, qSlow, 1e-11) << i;
  EXPECT_NEAR(q.difference, qSlow - qFast, 1e-11) << i;
}

TEST(NormalComponents, AgreeWithTheWavesFoundOneIndexAtATime) {
  // Random crystals, sections and rays against RefractPair, which solves
  // Snell's law for each eigenwave by bracketing: the same two waves.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int compared = 0;
  for (int i = 0; i < 4000; ++i) {
    const double alpha = 1.45 + 0.3 * unit(random);
    const PrincipalIndices n{alpha, alpha + 0.2 * unit(random) * unit(random), 0.0};
    const PrincipalIndices indices{n.alpha, n.beta, n.beta + 0.2 * unit(random) * unit(random)};
    const Frame f = FrameOf(std::acos(2.0 * unit(random) - 1.0), 6.283185307179586 * unit(random));
    const double a = 6.283185307179586 * unit(random);
    const double tx = std::cos(a), ty = std::sin(a);
    const double kt = 1.3 * unit(random);
    const RefractedPair exact = RefractPair(indices, f.Column(2), Along(f, tx, ty), kt);
    if (!exact.fast.propagates || !exact.slow.propagates) continue;
    // First-order guesses: both waves along the normal.
    const WaveNormalIndices guess = IndicesAlong(indices, f.Column(2));
    const auto q = SolveNormalComponents(SectionDielectricOf(indices, f.F), tx, ty, kt,
                                         std::sqrt(guess.nFast * guess.nFast - kt * kt),
                                         std::sqrt(guess.nSlow * guess.nSlow - kt * kt));
    ASSERT_TRUE(q) << i;
    ExpectTheExactWaves(*q, exact, i);
    ++compared;
  }
  EXPECT_GT(compared, 3000);
}

TEST(NormalComponents, UniaxialBasalSectionFollowsTheClosedForm) {
  // Optic axis along N: q′, q″ are √(ω² − k²) and (ω/ε)·√(ε² − k²), whichever
  // is smaller the fast one. Near the merged roots of normal incidence the
  // quartic holds them to about 1e-11, a millionth of a nanometre in 30 µm.
  for (const auto& [omega, epsilon] : {std::pair{1.544, 1.553}, std::pair{1.658, 1.486}}) {
    const PrincipalIndices indices =
        omega < epsilon ? PrincipalIndices{omega, omega, epsilon} : PrincipalIndices{epsilon, omega, omega};
    // N along the crystal's optic axis: Z for quartz, X for calcite.
    const Frame f = omega < epsilon ? FrameOf(0.0, 0.0) : FrameOf(1.5707963267948966, 0.0);
    const SectionDielectric d = SectionDielectricOf(indices, f.F);
    for (double kt : {0.0, 0.2, 0.6, 1.0, 1.3, 1.45}) {
      const double o = std::sqrt(omega * omega - kt * kt), e = omega / epsilon * std::sqrt(epsilon * epsilon - kt * kt);
      const auto q = SolveNormalComponents(d, 0.6, 0.8, kt, std::fmin(o, e) * 0.99, std::fmax(o, e) * 1.01);
      ASSERT_TRUE(q) << kt;
      EXPECT_NEAR(q->fast, std::fmin(o, e), 1e-11) << kt;
      EXPECT_NEAR(q->slow, std::fmax(o, e), 1e-11) << kt;
      EXPECT_NEAR(q->difference, std::fabs(o - e), 1e-11) << kt;
      // The closed form keeps the difference of steep rays, where the
      // factor's √(u² + 4v) loses digits, to the rounding of the two roots.
      const auto closed = UniaxialNormalComponents(d, *UniaxialDielectricOf(indices), 0.6, 0.8, kt);
      ASSERT_TRUE(closed) << kt;
      EXPECT_NEAR(closed->fast, std::fmin(o, e), 1e-15) << kt;
      EXPECT_NEAR(closed->slow, std::fmax(o, e), 1e-15) << kt;
      EXPECT_NEAR(closed->difference, std::fabs(o - e), 1e-15) << kt;
    }
  }
}

TEST(NormalComponents, UniaxialClosedFormAgreesWithTheWavesFoundOneIndexAtATime) {
  // Random uniaxial crystals of both signs, tilted sections and rays against
  // RefractPair: the same two waves as Bairstow's factor finds.
  std::mt19937 random(20270103);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int compared = 0;
  for (int i = 0; i < 4000; ++i) {
    const double ordinary = 1.45 + 0.3 * unit(random), other = ordinary + 0.4 * (unit(random) - 0.5);
    const PrincipalIndices indices =
        other > ordinary ? PrincipalIndices{ordinary, ordinary, other} : PrincipalIndices{other, ordinary, ordinary};
    const Frame f = FrameOf(std::acos(2.0 * unit(random) - 1.0), 6.283185307179586 * unit(random));
    const double a = 6.283185307179586 * unit(random);
    const double tx = std::cos(a), ty = std::sin(a);
    const double kt = 1.3 * unit(random);
    const RefractedPair exact = RefractPair(indices, f.Column(2), Along(f, tx, ty), kt);
    const auto q =
        UniaxialNormalComponents(SectionDielectricOf(indices, f.F), *UniaxialDielectricOf(indices), tx, ty, kt);
    ASSERT_EQ(q.has_value(), exact.fast.propagates && exact.slow.propagates) << i;
    if (!q) continue;
    ExpectTheExactWaves(*q, exact, i);
    ++compared;
  }
  EXPECT_GT(compared, 3000);
}

TEST(NormalComponents, OnlyTwoEqualIndicesMakeAUniaxialDielectric) {
  const auto quartz = UniaxialDielectricOf({1.544, 1.544, 1.553});
  ASSERT_TRUE(quartz);
  EXPECT_EQ(quartz->ordinary, 1.544 * 1.544);
  EXPECT_EQ(quartz->extraordinary, 1.553 * 1.553);
  EXPECT_EQ(quartz->product, (1.544 * 1.544) * (1.553 * 1.553));
  const auto calcite = UniaxialDielectricOf({1.486, 1.658, 1.658});
  ASSERT_TRUE(calcite);
  EXPECT_EQ(calcite->ordinary, 1.658 * 1.658);
  EXPECT_EQ(calcite->extraordinary, 1.486 * 1.486);
  EXPECT_FALSE(UniaxialDielectricOf({1.530, 1.680, 1.685}));
}

TEST(NormalComponents, NothingWhenAWaveCannotEnter) {
  // Calcite across its axis: the e wave's index is ε = 1.486, so k_t = 1.55
  // leaves it no real normal component (RefractPair's grazing limit).
  const PrincipalIndices calcite{1.486, 1.658, 1.658};
  const Frame f = FrameOf(0.0, 0.0);  // N along Z, across the axis X
  EXPECT_FALSE(SolveNormalComponents(SectionDielectricOf(calcite, f.F), 0.0, 1.0, 1.55, 0.1, 0.5));
  EXPECT_FALSE(
      UniaxialNormalComponents(SectionDielectricOf(calcite, f.F), *UniaxialDielectricOf(calcite), 0.0, 1.0, 1.55));
}

}  // namespace
}  // namespace miravel
