#pragma once
// The colour figure's waves under the stereographic projection or a real
// objective, for several points of a row side by side: the frame at the point
// (ScreenFrameAt, or ObjectivePointAt's ray and frame), the
// section's indices and slow vibration (WavesOnScreen), the normal components
// of the two refracted waves (SolveNormalComponents from the first-order
// guesses, or from the components found at a neighbouring wavelength) and the
// retardation, term for term as the one-point code computes them. A point whose waves that code finds another way
// (Bairstow's method not converging, a wave that cannot enter) is only flagged, for the caller to ask the one-point
// code. Built, like optics_lanes.h, once per instruction set from plain structures and compiler built-ins.

#include <cstddef>

#include "optics/screen_vector.h"

namespace miravel {

// One point's waves (batch_optics.h's StereographicWaves): the retardation,
// the slow vibration, the section's anisotropy, the two normal components and
// the mean wave's cosine, and whether the lanes found them as the one-point
// path does. The kernels write the fields one by one and construct none.
struct StereographicWave {
  double retardationNm = 0.0;
  ScreenVector slow;
  double anisotropyA = 0.0, anisotropyC = 0.0;  // A − B and C of the section's form
  double qFast = 0.0, qSlow = 0.0;              // the normal components q′ and q″
  double cosR = 1.0;                            // the mean wave's angle from the direction of view
  bool general = false;
};

}  // namespace miravel

namespace miravel::lanes {

// What every point of one drawing shares.
struct WaveView {
  // A real objective instead of the stereographic projection: its aperture,
  // and the index (β) whose wave normal each ray's point names.
  bool objective;
  double numericalAperture, index;
  double perR;                     // 1/R of the projection
  double cosPsi, sinPsi;           // the stage rotation's stored cosine and sine
  double D[3][3];                  // the indicatrix tensor in the frame of the view
  double eps[3][3], w[3][3], det;  // the section's dielectric (SectionDielectric)
  double nmPerDifference;          // the thickness in nanometres
  bool meanCosine;                 // whether cosR is wanted (otherwise left 1)
  // A uniaxial crystal's waves in closed form instead of Bairstow's
  // iteration (the spectrum's nodes only): ε_o = n_o² and ε_o·ε_e.
  bool uniaxial;
  double epsOrdinary, epsProduct;
};

// Under the stereographic projection a point's frame (the screen's x and y
// directions at its wave normal, its tangential direction and sin r) is the
// same at every wavelength: the terms a point's frame takes, kept for the
// next wavelength in lane order (group by group, term by term, lane by lane).
inline constexpr std::size_t kFrameTerms = 9;
inline constexpr std::size_t kFramePoints = 64;
inline constexpr std::size_t kFrameValues = kFrameTerms * (kFramePoints + 4);

struct WaveKernels {
  // The points (x[i], y); near, when given, holds each point's waves at a
  // neighbouring wavelength, whose normal components are Bairstow's starting
  // guesses. frames, when given (n ≤ kFramePoints, stereographic only), holds
  // kFrameValues, 32-byte aligned: read where framesKept, written otherwise.
  void (*waves)(std::size_t n, const double* x, double y, const WaveView& view, const StereographicWave* near,
                double* frames, bool framesKept, StereographicWave* out);
};

extern const WaveKernels kSse2WaveKernels;
extern const WaveKernels kAvx2WaveKernels;

}  // namespace miravel::lanes
