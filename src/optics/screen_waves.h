#pragma once
// The two waves of the wave normal seen at a pixel, with the slow wave's
// vibration direction on the screen. The section of the indicatrix is written
// in the two directions at the wave normal that the projection carries onto
// the screen's x and y axes, so its eigenvectors are screen directions.

#include <cmath>
#include <cstdint>

#include "optics/screen_vector.h"
#include "optics/view_geometry.h"

namespace miravel {

// Components along the frame of the direction of view: e1, e2 and the pole N.
struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The wave normal s seen at pixel (x, y) and the unit vectors at s that the
// stereographic projection carries onto the screen's +x and +y. The pixel
// offset turned back by the stage rotation ψ is R·(h, m); with d = h² + m²
// (tan² of half the angle from the pole)
//   s = (2h, 2m, 1 − d) / (1 + d),
// the exact inverse of the projection that places the melatopes, and
//   p = (1 + m² − h², −2hm, −2h) / (1 + d),  q = (−2hm, 1 + h² − m², −2m) / (1 + d)
// are ∂s/∂h and ∂s/∂m made unit; the projection keeps angles, so they are
// perpendicular, and turned by ψ they give alongX and alongY (unit to the
// precision of the stored cos ψ and sin ψ).
struct ScreenFrame {
  Vec3 s, alongX, alongY;
};
// (x, y) may lie between pixels; at a pixel both forms give the same frame.
ScreenFrame ScreenFrameAt(double x, double y, float R, const ViewTrig& view);
ScreenFrame ScreenFrameAt(std::int32_t x, std::int32_t y, float R, const ViewTrig& view);

// What every pixel of a drawing shares: the projection, and the indicatrix
// tensor diag(1/α², 1/β², 1/γ²) written in the frame of the direction of view.
struct ViewedIndicatrix {
  float R = 0.0f;
  ViewTrig view;
  double D[3][3] = {};
};
ViewedIndicatrix ViewIndicatrix(float alpha, float beta, float gamma, float R, const ViewTrig& view);

// The frame of the direction of view: F[i][j] is crystal component i of e1,
// e2 and N (j = 0, 1, 2), from the pole's stored sines and cosines.
void FrameOfView(const ViewTrig& view, double (&F)[3][3]);

// The tensor diag(d) of the crystal frame written in the frame F.
void TensorInFrame(const double (&d)[3], const double (&F)[3][3], double (&out)[3][3]);

struct PixelWaves {
  double birefringence = 0.0;  // n_slow − n_fast of the pixel's wave normal
  double cosR = 1.0;           // cosine of its angle from the direction of view
  ScreenVector slow;           // the slow wave's vibration direction on the screen
  double nFast = 0.0, nSlow = 0.0;
  // A − B and C of the section's form: the slow vibration lies at the screen
  // angle χ with (cos 2χ, sin 2χ) along −(A − B, C), the eigenvector of the
  // smaller eigenvalue. Unlike χ itself the pair is smooth in the indices
  // through an optic axis, where it vanishes.
  double anisotropyA = 0.0, anisotropyC = 0.0;
};

// The section normal to s, A·u² + B·v² + C·u·v = 1/n² for the vibration
// u·alongX + v·alongY, has A = alongXᵀ·D·alongX, B = alongYᵀ·D·alongY and
// C = 2·alongXᵀ·D·alongY; SectionIndices gives its two indices and the slow
// eigenvector (u, v), which is the slow vibration's screen direction.
PixelWaves WavesOnScreen(const ScreenFrame& frame, const double (&D)[3][3]);
PixelWaves WavesAtPixel(double x, double y, const ViewedIndicatrix& indicatrix);
PixelWaves WavesAtPixel(std::int32_t x, std::int32_t y, const ViewedIndicatrix& indicatrix);

// cos 2χ and sin 2χ, χ the screen angle from the polariser (the x axis) to
// the slow vibration.
struct DoubleAngle {
  double cos = 1.0, sin = 0.0;
};

// The two vibration lines are the one of slope k (VibrationSlope) and its
// perpendicular; the slow one is whichever lies nearer the slow direction
// given. Along slope k, (cos 2χ, sin 2χ) = ((1 − k²), 2k)/(1 + k²); across it,
// the opposite.
// Inline: it runs once per pixel of a colour figure.
inline DoubleAngle SlowDoubleAngle(float slope, const ScreenVector& slow) {
  const double k = slope;
  const double along = slow.x + k * slow.y, across = -k * slow.x + slow.y;
  const double perK = 1.0 / (1.0 + k * k);
  const DoubleAngle a{(1.0 - k * k) * perK, 2.0 * k * perK};
  return along * along >= across * across ? a : DoubleAngle{-a.cos, -a.sin};
}

// The slow vibration's double angle from the section's anisotropy (A − B, C)
// (PixelWaves): −(A − B, C)/|(A − B, C)|; along x where the section is a
// circle.
inline DoubleAngle SlowDoubleAngle(double anisotropyA, double anisotropyC) {
  const double length = std::sqrt(anisotropyA * anisotropyA + anisotropyC * anisotropyC);
  if (!(length > 0.0)) return {};
  return {-anisotropyA / length, -anisotropyC / length};
}

// Whether two sections' slow vibrations lie within 1e-9 rad of each other,
// their double angles less than 1e-9 apart: (cos 2χ, sin 2χ) of each is
// −(a, c)/|(a, c)|, so the two agree where a₁·a₂ + c₁·c₂ > 0 and
// (a₁·c₂ − c₁·a₂)² < 10⁻¹⁸·|(a₁, c₁)|²·|(a₂, c₂)|², with no square root or
// division. A circular section, (a, c) = 0, lies along x, as
// SlowDoubleAngle's does: (a, c) = (−1, 0).
struct SlowPair {
  double a = -1.0, c = 0.0, lengthSquared = 1.0;
};
inline SlowPair SlowPairOf(double anisotropyA, double anisotropyC) {
  const double lengthSquared = anisotropyA * anisotropyA + anisotropyC * anisotropyC;
  if (!(lengthSquared > 0.0)) return {};
  return {anisotropyA, anisotropyC, lengthSquared};
}
inline bool SameSlowDirection(const SlowPair& p, const SlowPair& q) {
  const double cross = p.a * q.c - p.c * q.a;
  return p.a * q.a + p.c * q.c > 0.0 && cross * cross < 1e-18 * (p.lengthSquared * q.lengthSquared);
}

}  // namespace miravel
