// Built twice, as optics_lanes.cpp is, MIRAVEL_WAVE_KERNELS naming the kernel
// set. Each step mirrors the one-point function its comment names, term for
// term and in the same order.
#include "optics/wave_lanes.h"

#include <cfloat>

#include "optics/field_circle.h"
#include "optics/lane_arithmetic.h"

#ifndef MIRAVEL_WAVE_KERNELS
#error "built with MIRAVEL_WAVE_KERNELS naming the kernel set"
#endif

namespace miravel::lanes {

namespace {

using V3 = D[3];

// Form (screen_waves.cpp): a·T·b for the symmetric tensor T.
D Form(const double (&T)[3][3], const V3& a, const V3& b) {
  return a[0] * (T[0][0] * b[0] + T[0][1] * b[1] + T[0][2] * b[2]) +
         a[1] * (T[1][0] * b[0] + T[1][1] * b[1] + T[1][2] * b[2]) +
         a[2] * (T[2][0] * b[0] + T[2][1] * b[1] + T[2][2] * b[2]);
}

// NaN or infinite.
M NotFinite(D v) { return ~(Abs(v) <= DBL_MAX); }

// The terms of k·Mk = m2·q² + m1·q + m0 (SolveNormalComponents).
void Terms(const double (&T)[3][3], D kt, D tx, D ty, D& m1, D& m0) {
  m1 = 2.0 * kt * (tx * T[0][2] + ty * T[1][2]);
  m0 = kt * kt * (tx * tx * T[0][0] + 2.0 * tx * ty * T[0][1] + ty * ty * T[1][1]);
}

// The terms of a point's frame under the stereographic projection.
struct Frame {
  V3 alongX, alongY;
  D tx, ty, sinR;
};
static_assert(sizeof(Frame) == kFrameTerms * sizeof(D));

// ScreenFrameAt for the lanes' points, b = x − the field's centre; and
// OpticsOfNode's tangential direction: beyond 90° the opposite wave normal
// goes up.
Frame StereographicFrame(D b, double sinPsiC, double cosPsiC, const WaveView& v) {
  Frame f;
  const D h = (v.cosPsi * b + sinPsiC) * v.perR;
  const D m = (-v.sinPsi * b + cosPsiC) * v.perR;
  const D hh = h * h, mm = m * m, k = 1.0 / (1.0 + hh + mm);
  D sx = 2.0 * h * k, sy = 2.0 * m * k;
  const D sz = (1.0 - hh - mm) * k;
  const V3 p{(1.0 + mm - hh) * k, -2.0 * h * m * k, -2.0 * h * k};
  const V3 q{-2.0 * h * m * k, (1.0 + hh - mm) * k, -2.0 * m * k};
  for (int i = 0; i < 3; ++i) {
    f.alongX[i] = v.cosPsi * p[i] - v.sinPsi * q[i];
    f.alongY[i] = v.sinPsi * p[i] + v.cosPsi * q[i];
  }
  const M down = sz < 0.0;
  sx = Select(down, -sx, sx);
  sy = Select(down, -sy, sy);
  f.sinR = Sqrt(sx * sx + sy * sy);
  const M tilted = f.sinR > 0.0;
  f.tx = Select(tilted, sx / f.sinR, Splat(1.0));
  f.ty = Select(tilted, sy / f.sinR, Splat(0.0));
  return f;
}

// Groups taken through Bairstow's iteration together: each lane's steps wait
// on its own previous step, so the groups' steps are interleaved.
constexpr std::size_t kGroupsTogether = 16;

// What a group of lanes carries from the section's waves through Bairstow's
// iteration (SolveNormalComponents) to its waves.
struct GroupWaves {
  D kt, slowU, slowV, A, B, C;
  D c3, c2, c1, c0, u, vv;
  D a0;  // k·εk's term free of q (Terms)
  M failed, converged;
};

// One step of Bairstow's iteration for the lanes still active; false when
// none is.
inline bool BairstowStep(double c4, GroupWaves& s) {
  const M active = ~(s.failed | s.converged);
  if (!AnyLane(active)) return false;
  const D u = s.u, vv = s.vv;
  const D b4 = Splat(c4), b3 = s.c3 + u * b4, b2 = s.c2 + u * b3 + vv * b4, b1 = s.c1 + u * b2 + vv * b3,
          b0 = s.c0 + u * b1 + vv * b2;
  const D d4 = b4, d3 = b3 + u * d4, d2 = b2 + u * d3 + vv * d4, d1 = b1 + u * d2 + vv * d3;
  const D det = d2 * d2 - d1 * d3;
  const M bad = (det == 0.0) | NotFinite(det);
  const D perDet = 1.0 / det;
  const D du = (-b1 * d2 + b0 * d3) * perDet, dv = (-b0 * d2 + b1 * d1) * perDet;
  const M step = active & ~bad;
  s.failed |= active & bad;
  s.u = Select(step, u + du, u);
  s.vv = Select(step, vv + dv, vv);
  s.converged |= step & (Abs(du) + Abs(dv) <= 1e-9 * (Abs(s.u) + Abs(s.vv)));
  return true;
}

// ObjectivePointAt for the lanes' points, b = x − the field's centre: the ray
// by the sine condition, the wave normal of the index, the meridional and
// azimuthal directions at it; kt the ray's tangential index.
Frame ObjectiveFrame(D b, double sinPsiC, double cosPsiC, const WaveView& v, D& objectiveKt) {
  Frame f;
  D& tx = f.tx;
  D& ty = f.ty;
  V3& alongX = f.alongX;
  V3& alongY = f.alongY;
  f.sinR = Splat(0.0);
  const double perR = 1.0 / kFieldRadius;
  const D h = (v.cosPsi * b + sinPsiC) * perR;
  const D m = (-v.sinPsi * b + cosPsiC) * perR;
  const D rho = Sqrt(h * h + m * m);
  const M off = rho > 0.0;
  tx = Select(off, h / rho, Splat(1.0));
  ty = Select(off, m / rho, Splat(0.0));
  objectiveKt = v.numericalAperture * rho;
  const D ratio = objectiveKt / v.index;
  const D sinR = Select(ratio < 1.0, ratio, Splat(1.0));  // std::min(1.0, k_t/n)
  const D cosR = Sqrt((1.0 - sinR) * (1.0 + sinR));
  const V3 er{cosR * tx, cosR * ty, -sinR}, ephi{-ty, tx, Splat(0.0)};
  const V3 p{tx * er[0] - ty * ephi[0], tx * er[1] - ty * ephi[1], tx * er[2] - ty * ephi[2]};
  const V3 q{ty * er[0] + tx * ephi[0], ty * er[1] + tx * ephi[1], ty * er[2] + tx * ephi[2]};
  for (int i = 0; i < 3; ++i) {
    alongX[i] = v.cosPsi * p[i] - v.sinPsi * q[i];
    alongY[i] = v.sinPsi * p[i] + v.cosPsi * q[i];
  }
  return f;
}

// WavesOnScreen, SectionIndices and OpticsOfNode's tangential index and
// guesses at a group's frame: the terms of Fresnel's quartic and Bairstow's
// start (SolveNormalComponents).
void StartGroup(const WaveView& v, const Frame& f, D objectiveKt, const Group& g, const StereographicWave* near,
                GroupWaves& s) {
  // WavesOnScreen and SectionIndices.
  const D A = Form(v.D, f.alongX, f.alongX), B = Form(v.D, f.alongY, f.alongY), C = 2.0 * Form(v.D, f.alongX, f.alongY);
  const D mid = (A + B) / 2.0;
  const D half = (A - B) / 2.0;
  const D hq = Sqrt(half * half + C * C / 4.0);
  const D nSlow = 1.0 / Sqrt(mid - hq), nFast = 1.0 / Sqrt(mid + hq);
  const M round = hq == 0.0, wider = half >= 0.0;
  const D slowU = Select(round, Splat(0.0), Select(wider, C / 2.0, hq - half));
  const D slowV = Select(round, Splat(1.0), Select(wider, -(half + hq), -C / 2.0));

  // OpticsOfNode: the tangential direction and index, and the guesses.
  D kt;
  if (v.objective)
    kt = objectiveKt;
  else
    kt = (nFast + nSlow) / 2.0 * f.sinR;
  s.kt = kt;
  s.slowU = slowU;
  s.slowV = slowV;
  s.A = A;
  s.B = B;
  s.C = C;
  D a1, a0;
  Terms(v.eps, kt, f.tx, f.ty, a1, a0);
  s.c3 = a1;
  s.a0 = a0;
  // A uniaxial crystal's waves need no more (FinishUniaxial).
  if (v.uniaxial) return;
  const auto guess = [&kt](D index) {
    const D square = (index - kt) * (index + kt);
    return Sqrt(Select(0.0 < square, square, Splat(0.0)));  // std::max(0.0, square)
  };
  const D guessFast = near ? Gather(g, [&](std::size_t i) { return near[i].qFast; }) : guess(nFast);
  const D guessSlow = near ? Gather(g, [&](std::size_t i) { return near[i].qSlow; }) : guess(nSlow);
  D w1, w0;
  Terms(v.w, kt, f.tx, f.ty, w1, w0);
  const double a2 = v.eps[2][2], w2 = v.w[2][2];
  const D kk = kt * kt;
  s.c2 = a0 + kk * a2 - w2;
  s.c1 = kk * a1 - w1;
  s.c0 = kk * a0 - w0 + v.det;
  s.u = guessFast + guessSlow;
  s.vv = -guessFast * guessSlow;
  s.failed = M{};
  s.converged = M{};
}

// A group's waves from its two normal components (fast ≤ slow) and their
// difference, and whether the one-point code finds them the same way.
inline void FinishGroup(const WaveView& v, const GroupWaves& s, M failed, D fast, D slow, D root, const Group& g,
                        std::size_t base, StereographicWave* out) {
  const D kt = s.kt, slowU = s.slowU, slowV = s.slowV, A = s.A, B = s.B, C = s.C;
  failed |= ~(fast > 0.0);
  const D retardation = v.nmPerDifference * root;
  // OpticsOfNode: the mean wave's cosine.
  const D mean = (fast + slow) / 2.0;
  const D cosR = v.meanCosine ? Select(mean > 0.0, mean / Sqrt(kt * kt + mean * mean), Splat(0.0)) : Splat(1.0);

  for (int j = 0; j < g.count; ++j) {
    StereographicWave& o = out[base + j];
    o.retardationNm = retardation[j];
    o.slow.x = slowU[j];
    o.slow.y = slowV[j];
    o.anisotropyA = A[j] - B[j];
    o.anisotropyC = C[j];
    o.qFast = fast[j];
    o.qSlow = slow[j];
    o.cosR = cosR[j];
    o.general = failed[j] == 0;
  }
}

// The waves from Bairstow's factor q² − u·q − v: its roots (u ∓ √(u² + 4v))/2.
void FinishBairstow(const WaveView& v, const GroupWaves& s, const Group& g, std::size_t base, StereographicWave* out) {
  const D u = s.u, vv = s.vv;
  M failed = s.failed | ~s.converged;
  D disc = u * u + 4.0 * vv;
  disc = Select((disc < 0.0) & (disc > -1e-13 * u * u), Splat(0.0), disc);
  failed |= ~(disc >= 0.0) | NotFinite(disc);
  const D root = Sqrt(disc);
  FinishGroup(v, s, failed, (u - root) / 2.0, (u + root) / 2.0, root, g, base, out);
}

// UniaxialNormalComponents (normal_components.cpp): a uniaxial crystal's
// waves in closed form.
void FinishUniaxial(const WaveView& v, const GroupWaves& s, const Group& g, std::size_t base, StereographicWave* out) {
  const double a2 = v.eps[2][2];
  const D a1 = s.c3, a0 = s.a0;
  const D kk = s.kt * s.kt;
  const D ordinarySquare = v.epsOrdinary - kk;
  const D disc = a1 * a1 - 4.0 * a2 * (a0 - v.epsProduct);
  const M failed = ~(ordinarySquare > 0.0) | ~(disc >= 0.0) | NotFinite(disc);
  const D ordinary = Sqrt(ordinarySquare);
  const D extraordinary = (Sqrt(disc) - a1) * (0.5 / a2);
  const M slower = extraordinary > ordinary;
  const D fast = Select(slower, ordinary, extraordinary), slow = Select(slower, extraordinary, ordinary);
  FinishGroup(v, s, failed, fast, slow, slow - fast, g, base, out);
}

void Waves(std::size_t n, const double* px, double y, const WaveView& v, const StereographicWave* near, double* frames,
           bool framesKept, StereographicWave* out) {
  // ScreenFrameAt: the row's own terms once.
  const double c = y - kFieldCentreY;
  const double sinPsiC = v.sinPsi * c, cosPsiC = v.cosPsi * c;
  const double c4 = v.eps[2][2];
  GroupWaves state[kGroupsTogether];
  for (std::size_t start = 0; start < n; start += kGroupsTogether * W) {
    const std::size_t end = n - start < kGroupsTogether * W ? n : start + kGroupsTogether * W;
    for (std::size_t base = start; base < end; base += W) {
      const Group g = GroupAt(base, n);
      const D b = Gather(g, [&](std::size_t i) { return px[i]; }) - kFieldCentreX;
      D objectiveKt{};
      Frame f;
      // The buffer holds one Frame a group, in its lanes' alignment.
      Frame* kept = frames && !v.objective ? reinterpret_cast<Frame*>(frames) + base / W : nullptr;
      if (v.objective) {
        f = ObjectiveFrame(b, sinPsiC, cosPsiC, v, objectiveKt);
      } else if (kept && framesKept) {
        f = *kept;
      } else {
        f = StereographicFrame(b, sinPsiC, cosPsiC, v);
        if (kept) *kept = f;
      }
      StartGroup(v, f, objectiveKt, g, near, state[(base - start) / W]);
    }
    if (v.uniaxial) {
      for (std::size_t base = start; base < end; base += W)
        FinishUniaxial(v, state[(base - start) / W], GroupAt(base, n), base, out);
      continue;
    }
    const std::size_t groups = (end - start + W - 1) / W;
    for (int i = 0; i < 16; ++i) {
      bool any = false;
      for (std::size_t k = 0; k < groups; ++k) any |= BairstowStep(c4, state[k]);
      if (!any) break;
    }
    for (std::size_t base = start; base < end; base += W)
      FinishBairstow(v, state[(base - start) / W], GroupAt(base, n), base, out);
  }
}

}  // namespace

extern const WaveKernels MIRAVEL_WAVE_KERNELS;
const WaveKernels MIRAVEL_WAVE_KERNELS{Waves};

}  // namespace miravel::lanes
