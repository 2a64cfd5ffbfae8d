#pragma once
// The two waves that share a wave normal: their refractive indices and
// vibration directions from the central section of the indicatrix, and the
// retardation they gather through a section of the crystal.

#include <limits>

namespace miravel {

struct SectionWaves {
  double nSlow = 0.0, nFast = 0.0;  // the larger and the smaller index
  double birefringence = 0.0;       // nSlow − nFast, formed without cancellation
  // Vibration direction of the slow wave, not normalised, in the coordinates
  // (u, v) of the section's form: slowU along its first axis, slowV along its
  // second.
  double slowU = 0.0, slowV = 1.0;
};

// The section A·u² + B·v² + C·u·v = 1/n² is the quadratic form
// [[A, C/2], [C/2, B]]; its eigenvalues λ give the two indices n = 1/√λ and
// its eigenvectors the vibration directions. The smaller λ is the slow wave.
// A circular section (an optic axis) has no preferred direction; it reports
// the second axis as the slow one, with zero birefringence.
SectionWaves SectionIndices(double A, double B, double C);

// Retardation Γ in nanometres of a section t micrometres thick, viewed along a
// wave normal at angle r from the section's normal:
//   Γ = t · (n_slow − n_fast) / cos r.
// This is the first-order form: both waves are taken along the one wave normal,
// so the small difference between their paths and the refraction at the
// section's faces are left out. r at 90° gives an infinite retardation.
// Inline: it runs once per pixel of a colour figure.
inline double Retardation(double thicknessUm, double birefringence, double cosR) {
  const double c = cosR < 0.0 ? -cosR : cosR;
  if (c == 0.0) return std::numeric_limits<double>::infinity();
  return thicknessUm * 1000.0 * birefringence / c;
}

}  // namespace miravel
