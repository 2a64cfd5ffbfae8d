#pragma once
// The normal components of the two wave vectors a section lets through, from
// Fresnel's equation written as a quartic in that component: cheap enough for
// every pixel and wavelength of a colour figure. RefractPair finds the same
// waves one index at a time and also handles a wave that cannot enter.

#include <optional>

#include "optics/principal_indices.h"

namespace miravel {

// The dielectric tensor ε = diag(α², β², γ²) written in a section's frame
// (e1, e2 in the section's plane, N its normal up the microscope), with the
// tensor W = tr(ε)·ε − ε² and det ε that Fresnel's equation takes.
struct SectionDielectric {
  double eps[3][3] = {};
  double w[3][3] = {};
  double det = 0.0;
};

// frame: the columns e1, e2, N in crystal components (frame[i][j] is
// component i of column j).
SectionDielectric SectionDielectricOf(const PrincipalIndices& indices, const double (&frame)[3][3]);

// q′ = n′·cos r′ and q″ = n″·cos r″ of the fast and the slow wave, and their
// difference q″ − q′ formed without cancellation.
struct NormalComponents {
  double fast = 0.0, slow = 0.0, difference = 0.0;
};

// Fresnel's equation of wave normals for the wave vector k = n·s, in any frame
// (Born & Wolf, Principles of Optics, §15.3; Yariv & Yeh, Optical Waves in
// Crystals, ch. 4):
//   (k·k)(k·εk) − k·Wk + det ε = 0.
// The waves refracted from a ray of tangential index k_t share
// k = k_t·t + q·N (t = (tx, ty, 0), a unit vector in the section's plane), so
// q solves a quartic. The two waves going up are its two positive roots; the
// quadratic factor q² − u·q − v they make is found by Bairstow's method (Press
// et al., Numerical Recipes, §9.5) from the guesses, so that their difference
// √(u² + 4v) stays exact as the two roots merge at an optic axis. Nothing when
// the factor found does not hold two positive real roots, as when k_t is too
// large for one of the waves to enter.
std::optional<NormalComponents> SolveNormalComponents(const SectionDielectric& dielectric, double tx, double ty,
                                                      double kt, double guessFast, double guessSlow);

// A uniaxial crystal's ε_o = n_o², ε_e = n_e² and their product.
struct UniaxialDielectric {
  double ordinary = 0.0, extraordinary = 0.0, product = 0.0;
};
// Its dielectric where two of the indices are equal; nothing otherwise.
std::optional<UniaxialDielectric> UniaxialDielectricOf(const PrincipalIndices& indices);

// The same two waves of a uniaxial crystal in closed form. Its Fresnel
// equation factors into the ordinary wave's k·k = ε_o and the extraordinary
// wave's k·εk = ε_o·ε_e (Yariv & Yeh, Optical Waves in Crystals, §4.3): the
// ordinary q = √(ε_o − k_t²), the extraordinary q the upward root of
// ε₃₃·q² + m₁·q + (m₀ − ε_o·ε_e) = 0, with k·εk = ε₃₃·q² + m₁·q + m₀. Their
// difference is formed from the two roots, to the rounding of doubles where
// the factor's √(u² + 4v) loses digits to cancellation, as for steep rays
// whose two waves differ little. Nothing when a wave cannot enter.
std::optional<NormalComponents> UniaxialNormalComponents(const SectionDielectric& dielectric,
                                                         const UniaxialDielectric& uniaxial, double tx, double ty,
                                                         double kt);

}  // namespace miravel
