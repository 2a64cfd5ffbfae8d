#include "optics/section_indices.h"

#include <cmath>

namespace miravel {

SectionWaves SectionIndices(double A, double B, double C) {
  // λ = m ∓ h, the eigenvalues of the symmetric 2 × 2 form.
  const double m = (A + B) / 2.0;
  const double D = (A - B) / 2.0;
  const double h = std::sqrt(D * D + C * C / 4.0);
  const double lambdaSlow = m - h, lambdaFast = m + h;
  SectionWaves w;
  const double rootSlow = std::sqrt(lambdaSlow), rootFast = std::sqrt(lambdaFast);
  w.nSlow = 1.0 / rootSlow;
  w.nFast = 1.0 / rootFast;
  // 1/√λs − 1/√λf = (λf − λs) / ((√λf + √λs)·√λf·√λs), with λf − λs = 2h.
  w.birefringence = 2.0 * h / ((rootFast + rootSlow) * rootFast * rootSlow);
  if (h == 0.0) return w;
  // Eigenvector of λs from whichever row of (form − λs) is better conditioned:
  // (C/2, λs − A) when A ≥ B, (B − λs, −C/2) otherwise. Its length is at
  // least h.
  w.slowU = D >= 0.0 ? C / 2.0 : h - D;
  w.slowV = D >= 0.0 ? -(D + h) : -C / 2.0;
  return w;
}

}  // namespace miravel
