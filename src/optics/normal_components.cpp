#include "optics/normal_components.h"

#include <cmath>

namespace miravel {

SectionDielectric SectionDielectricOf(const PrincipalIndices& n, const double (&F)[3][3]) {
  const double e[3] = {n.alpha * n.alpha, n.beta * n.beta, n.gamma * n.gamma};
  const double trace = e[0] + e[1] + e[2];
  // W is diagonal in the crystal frame too: w_i = ε_i·(tr ε − ε_i).
  const double w[3] = {e[0] * (trace - e[0]), e[1] * (trace - e[1]), e[2] * (trace - e[2])};
  SectionDielectric d;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        d.eps[i][j] += F[k][i] * e[k] * F[k][j];
        d.w[i][j] += F[k][i] * w[k] * F[k][j];
      }
  d.det = e[0] * e[1] * e[2];
  return d;
}

std::optional<NormalComponents> SolveNormalComponents(const SectionDielectric& d, double tx, double ty, double kt,
                                                      double guessFast, double guessSlow) {
  // k·Mk = m2·q² + m1·q + m0 for M = ε and M = W.
  const auto terms = [&](const double(&M)[3][3], double& m2, double& m1, double& m0) {
    m2 = M[2][2];
    m1 = 2.0 * kt * (tx * M[0][2] + ty * M[1][2]);
    m0 = kt * kt * (tx * tx * M[0][0] + 2.0 * tx * ty * M[0][1] + ty * ty * M[1][1]);
  };
  double a2, a1, a0, w2, w1, w0;
  terms(d.eps, a2, a1, a0);
  terms(d.w, w2, w1, w0);
  // (q² + k_t²)(a2·q² + a1·q + a0) − (w2·q² + w1·q + w0) + det ε.
  const double kk = kt * kt;
  const double c4 = a2, c3 = a1, c2 = a0 + kk * a2 - w2, c1 = kk * a1 - w1, c0 = kk * a0 - w0 + d.det;

  // Bairstow: divide by q² − u·q − v; the remainder b1·q + b0 vanishes at the
  // factor, and a second division gives its derivatives in u and v.
  double u = guessFast + guessSlow, v = -guessFast * guessSlow;
  // Newton's steps shrink quadratically, each about the square of the one
  // before: after a step below 1e-9 of the factor what is left is of the
  // order of its square, at the rounding of doubles.
  bool converged = false;
  for (int i = 0; i < 16 && !converged; ++i) {
    const double b4 = c4, b3 = c3 + u * b4, b2 = c2 + u * b3 + v * b4, b1 = c1 + u * b2 + v * b3,
                 b0 = c0 + u * b1 + v * b2;
    const double d4 = b4, d3 = b3 + u * d4, d2 = b2 + u * d3 + v * d4, d1 = b1 + u * d2 + v * d3;
    const double det = d2 * d2 - d1 * d3;
    if (!(det != 0.0) || !std::isfinite(det)) return std::nullopt;
    const double perDet = 1.0 / det;
    const double du = (-b1 * d2 + b0 * d3) * perDet, dv = (-b0 * d2 + b1 * d1) * perDet;
    u += du;
    v += dv;
    converged = std::fabs(du) + std::fabs(dv) <= 1e-9 * (std::fabs(u) + std::fabs(v));
  }
  if (!converged) return std::nullopt;
  double disc = u * u + 4.0 * v;
  // Rounding may leave a merged pair (an optic axis) a hair below zero.
  if (disc < 0.0 && disc > -1e-13 * u * u) disc = 0.0;
  if (!(disc >= 0.0) || !std::isfinite(disc)) return std::nullopt;
  const double root = std::sqrt(disc);
  NormalComponents q{(u - root) / 2.0, (u + root) / 2.0, root};
  if (!(q.fast > 0.0)) return std::nullopt;
  return q;
}

std::optional<UniaxialDielectric> UniaxialDielectricOf(const PrincipalIndices& n) {
  const auto of = [](double ordinary, double extraordinary) {
    const double o = ordinary * ordinary, e = extraordinary * extraordinary;
    return UniaxialDielectric{o, e, o * e};
  };
  if (n.alpha == n.beta) return of(n.beta, n.gamma);
  if (n.beta == n.gamma) return of(n.beta, n.alpha);
  return std::nullopt;
}

std::optional<NormalComponents> UniaxialNormalComponents(const SectionDielectric& d, const UniaxialDielectric& u,
                                                         double tx, double ty, double kt) {
  // k·εk = a2·q² + a1·q + a0, as SolveNormalComponents' terms.
  const double a2 = d.eps[2][2];
  const double a1 = 2.0 * kt * (tx * d.eps[0][2] + ty * d.eps[1][2]);
  const double a0 = kt * kt * (tx * tx * d.eps[0][0] + 2.0 * tx * ty * d.eps[0][1] + ty * ty * d.eps[1][1]);
  const double kk = kt * kt;
  const double ordinarySquare = u.ordinary - kk;
  const double disc = a1 * a1 - 4.0 * a2 * (a0 - u.product);
  if (!(ordinarySquare > 0.0) || !(disc >= 0.0) || !std::isfinite(disc)) return std::nullopt;
  const double ordinary = std::sqrt(ordinarySquare);
  const double extraordinary = (std::sqrt(disc) - a1) * (0.5 / a2);
  const bool slower = extraordinary > ordinary;
  const double fast = slower ? ordinary : extraordinary, slow = slower ? extraordinary : ordinary;
  if (!(fast > 0.0)) return std::nullopt;
  return NormalComponents{fast, slow, slow - fast};
}

}  // namespace miravel
