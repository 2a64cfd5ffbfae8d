#include "render/one_point_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "optics/jones.h"
#include "optics/normal_components.h"
#include "optics/objective_frame.h"
#include "optics/refraction.h"
#include "optics/spectral_line_colour.h"
#include "optics/vibration.h"
#include "optics/view_geometry.h"

namespace miravel {

namespace {

// The waves of one node at a point, and the section they share.
struct NodeOptics {
  PointOptics point;
  PixelWaves waves;
  std::optional<NormalComponents> normal;  // from the quartic; none at a grazing limit
  bool beyondGrazing = false;              // one of the two waves cannot enter the section
};

// near: the normal components found at a neighbouring wavelength, a closer
// start for Bairstow's method than the first-order guesses. closedForm: a
// uniaxial node of the spectrum's sum takes its waves in closed form (the
// figures one table serves keep Bairstow's).
NodeOptics OpticsOfNode(const ColourPointSetup& setup, const SpectralNode& node, double x, double y,
                        const ScreenFrame& stereographic, const NormalComponents* near = nullptr,
                        bool closedForm = false) {
  NodeOptics o;
  ScreenFrame f;
  double kt = 0.0, tx = 1.0, ty = 0.0;
  if (setup.objective) {
    // The ray of the objective's point; β, the index along an optic axis,
    // places the wave normal, so the melatopes fall where both waves merge.
    const ObjectivePoint p = ObjectivePointAt(x, y, *setup.objective, node.indices.beta, setup.view);
    f = p.frame;
    kt = p.kt;
    tx = p.tx;
    ty = p.ty;
    o.waves = WavesOnScreen(f, node.D);
  } else {
    // The pixel names the wave normal of the mean index; beyond 90° its
    // opposite, which has the same waves, goes up through the section.
    f = stereographic;
    if (f.s.z < 0.0) f.s = {-f.s.x, -f.s.y, -f.s.z};
    o.waves = WavesOnScreen(f, node.D);
    const double sinR = std::sqrt(f.s.x * f.s.x + f.s.y * f.s.y);
    if (sinR > 0.0) {
      tx = f.s.x / sinR;
      ty = f.s.y / sinR;
    }
    kt = (o.waves.nFast + o.waves.nSlow) / 2.0 * sinR;
  }
  const auto guess = [kt](double n) { return std::sqrt(std::max(0.0, (n - kt) * (n + kt))); };
  const std::optional<NormalComponents> q =
      closedForm && node.uniaxial ? UniaxialNormalComponents(node.dielectric, *node.uniaxial, tx, ty, kt)
      : near                      ? SolveNormalComponents(node.dielectric, tx, ty, kt, near->fast, near->slow)
             : SolveNormalComponents(node.dielectric, tx, ty, kt, guess(o.waves.nFast), guess(o.waves.nSlow));
  double difference, mean;
  if (q) {
    o.normal = *q;
    difference = q->difference;
    mean = (q->fast + q->slow) / 2.0;
  } else {
    // A wave that cannot enter: its grazing limit (RefractPair).
    const double(&F)[3][3] = setup.frame;
    const Vec3 normal{F[0][2], F[1][2], F[2][2]};
    const Vec3 tangent{tx * F[0][0] + ty * F[0][1], tx * F[1][0] + ty * F[1][1], tx * F[2][0] + ty * F[2][1]};
    const RefractedPair pair = RefractPair(node.indices, normal, tangent, kt);
    o.beyondGrazing = !(pair.fast.propagates && pair.slow.propagates);
    const double qFast = pair.fast.index * pair.fast.cosR, qSlow = pair.slow.index * pair.slow.cosR;
    difference = qSlow - qFast;
    mean = (qFast + qSlow) / 2.0;
  }
  PointOptics& p = o.point;
  p.s = f.s;
  p.kt = kt;
  p.nFast = o.waves.nFast;
  p.nSlow = o.waves.nSlow;
  p.retardationNm = setup.thicknessUm * 1000.0 * difference;
  p.cosR = mean > 0.0 ? mean / std::sqrt(kt * kt + mean * mean) : 0.0;
  return o;
}

ScreenFrame StereographicFrame(const ColourPointSetup& setup, double x, double y) {
  return setup.objective ? ScreenFrame{} : ScreenFrameAt(x, y, setup.R, setup.view);
}

DoubleAngle SlowAt(const ColourPointSetup& setup, const NodeOptics& o, double x, double y) {
  const float slope = setup.melatopeVibrations ? VibrationSlope(x, y, setup.screen) : 0.0f;
  return SlowOf(setup, slope, o.waves.slow, o.waves.anisotropyA, o.waves.anisotropyC);
}

// cos and sin of the phase of a number of turns, the whole turns dropped
// first: the phase 2πΓ/λ of high orders reaches hundreds of radians, and the
// reduced argument, |x| ≤ π, keeps the library's sine and cosine on their
// short path. The reduction is exact (a double less its nearest whole
// number), so only the turns' own rounding remains.
inline void CosSinOfTurns(double turns, double& c, double& s) {
  // Adding and taking away 1.5·2⁵² rounds a double below 2⁵¹ in magnitude
  // (orders of retardation are far below) to the nearest whole number.
  constexpr double kRound = 6755399441055744.0;
  const double x = 2.0 * std::numbers::pi * (turns - ((turns + kRound) - kRound));
  c = std::cos(x);
  s = std::sin(x);
}

// What the spectrum's sum takes from each node: the retardation and the
// section's anisotropy, and the middle node's path (it changes with λ only as
// the square of the small index differences), which the rotation takes.
using NodeValues = lanes::SpectrumValues;
static_assert(lanes::kMaxSpectrumNodes == kSpectralSamples);

// grazing: set when a node's wave cannot enter the section.
NodeValues NodeValuesAt(const ColourPointSetup& setup, double x, double y, bool& grazing) {
  const ScreenFrame stereographic = StereographicFrame(setup, x, y);
  const std::size_t nodes = setup.nodes.size();
  NodeValues v;
  std::optional<NormalComponents> near;
  grazing = false;
  for (std::size_t j = 0; j < nodes; ++j) {
    const NodeOptics o = OpticsOfNode(setup, setup.nodes[j], x, y, stereographic, near ? &*near : nullptr, true);
    near = o.normal;
    grazing = grazing || o.beyondGrazing;
    v.G[j] = o.point.retardationNm;
    v.A[j] = o.waves.anisotropyA;
    v.C[j] = o.waves.anisotropyC;
    if (j == nodes / 2) v.cosR = o.point.cosR;
  }
  return v;
}

// Each line's retardation g and slow direction (cos 2χ, sin 2χ) from the
// nodes' values.
struct LineValues {
  std::array<double, kSpectralSamples> g, cos2, sin2;
};
void LineValuesOf(const ColourPointSetup& setup, const NodeValues& v, LineValues& l) {
  std::array<double, kSpectralSamples>&g = l.g, &cos2 = l.cos2, &sin2 = l.sin2;
  const std::size_t nodes = setup.nodes.size();
  const std::array<double, kSpectralSamples>&G = v.G, &A = v.A, &C = v.C;
  const std::size_t lines = setup.lines.size();
  // Where the nodes agree on the direction to 1e-9 rad (uniaxial crystals
  // everywhere, biaxial ones away from the melatopes) it is the same for
  // every line.
  const DoubleAngle middle = SlowDoubleAngle(A[nodes / 2], C[nodes / 2]);
  bool oneDirection = true;
  const SlowPair m = SlowPairOf(A[nodes / 2], C[nodes / 2]);
  for (std::size_t j = 0; j < nodes && oneDirection; ++j) oneDirection = SameSlowDirection(SlowPairOf(A[j], C[j]), m);
  if (nodes == 1) {
    g.fill(G[0]);
  } else {
    for (std::size_t k = 0; k < lines; ++k) {
      const NodeWeights& w = setup.weights[k];
      const std::size_t j = static_cast<std::size_t>(w.first);
      g[k] = w.w[0] * G[j] + w.w[1] * G[j + 1] + w.w[2] * G[j + 2] + w.w[3] * G[j + 3];
    }
  }
  if (oneDirection) {
    cos2.fill(middle.cos);
    sin2.fill(middle.sin);
  } else {
    for (std::size_t k = 0; k < lines; ++k) {
      const NodeWeights& w = setup.weights[k];
      const std::size_t j = static_cast<std::size_t>(w.first);
      const double a = w.w[0] * A[j] + w.w[1] * A[j + 1] + w.w[2] * A[j + 2] + w.w[3] * A[j + 3];
      const double c = w.w[0] * C[j] + w.w[1] * C[j + 1] + w.w[2] * C[j + 2] + w.w[3] * C[j + 3];
      const DoubleAngle chi = SlowDoubleAngle(a, c);
      cos2[k] = chi.cos;
      sin2[k] = chi.sin;
    }
  }
}

}  // namespace

DoubleAngle SlowOf(const ColourPointSetup& setup, float slope, const ScreenVector& slow, double anisotropyA,
                   double anisotropyC) {
  if (!setup.melatopeVibrations) return SlowDoubleAngle(anisotropyA, anisotropyC);
  return SlowDoubleAngle(slope, slow);
}

LinearRgb SpectralColourOf(const ColourPointSetup& setup, const NodeValues& v) {
  LineValues l;
  LineValuesOf(setup, v, l);
  const std::array<double, kSpectralSamples>&g = l.g, &cos2 = l.cos2, &sin2 = l.sin2;
  const bool active = !setup.rotationPerUm.empty();
  const double path = active && v.cosR > 0.0 ? setup.thicknessUm / v.cosR : 0.0;
  const std::size_t lines = setup.lines.size();
  // The phase of each line in turns (for quartz that of its elliptic
  // eigenwaves, Δ = √(δ² + (2θ)²)), then its cosine and sine. Beyond the white
  // table's end the orders have merged into the high-order white, as in the
  // table's tail: cos and sin average 0 there.
  std::array<double, kSpectralSamples> cosD, sinD, delta, rotation, Delta;
  for (std::size_t k = 0; k < lines; ++k) {
    double turns = g[k] * setup.turnsPerNm[k];
    if (active) {
      delta[k] = 2.0 * std::numbers::pi * turns;
      rotation[k] = setup.rotationPerUm[k] * path;
      Delta[k] = std::sqrt(delta[k] * delta[k] + 4.0 * rotation[k] * rotation[k]);
      turns = Delta[k] / (2.0 * std::numbers::pi);
    }
    if (setup.white && !(g[k] < kWhiteTableEndNm)) {
      cosD[k] = 0.0;
      sinD[k] = 0.0;
    } else {
      CosSinOfTurns(turns, cosD[k], sinD[k]);
    }
  }
  double sum[3] = {0.0, 0.0, 0.0};
  for (std::size_t k = 0; k < lines; ++k) {
    const SpectralLine& line = setup.lines[k];
    const double S = sin2[k], Cc = cos2[k];
    double T;
    if (active) {
      T = EllipticTransmission(line.elliptic, delta[k], Cc, S, rotation[k], Delta[k], cosD[k], sinD[k]);
    } else {
      const LinearRetarderTerms& t = line.terms;
      T = t.c0 + t.c1 * cosD[k] + (1.0 - cosD[k]) * (S * S * t.c2 + Cc * S * t.c3) + sinD[k] * (S * t.c4 + Cc * t.c5);
    }
    for (int i = 0; i < 3; ++i) sum[i] += T * line.rgb[i];
  }
  return {sum[0], sum[1], sum[2]};
}

namespace {

LinearRgb SpectralColour(const ColourPointSetup& setup, double x, double y) {
  bool grazing = false;
  const NodeValues v = NodeValuesAt(setup, x, y, grazing);
  if (grazing && BeyondGrazingIncidence(setup, x, y)) return kBeyondGrazingTone;
  return SpectralColourOf(setup, v);
}

}  // namespace

PointOptics OpticsAtPoint(const ColourPointSetup& setup, double x, double y) {
  const NodeOptics o = OpticsOfNode(setup, setup.reference, x, y, StereographicFrame(setup, x, y));
  PointOptics p = o.point;
  p.slow = SlowAt(setup, o, x, y);
  return p;
}

bool BeyondGrazingIncidence(const ColourPointSetup& setup, double x, double y) {
  return OpticsOfNode(setup, setup.reference, x, y, StereographicFrame(setup, x, y)).beyondGrazing;
}

LinearRgb ColourOfPoint(const ColourPointSetup& setup, double x, double y) {
  if (!setup.table) return SpectralColour(setup, x, y);
  const NodeOptics o = OpticsOfNode(setup, setup.reference, x, y, StereographicFrame(setup, x, y));
  if (o.beyondGrazing) return kBeyondGrazingTone;
  const DoubleAngle chi = SlowAt(setup, o, x, y);
  return InterferenceColour(*setup.table, o.point.retardationNm, chi.cos, chi.sin);
}

}  // namespace miravel
