#pragma once
// The spectrum's sum of the colour figure for several points side by side: for
// each point the retardation and the section's anisotropy at the spectrum's
// nodes, interpolated to every line, each line's phase, its cosine and sine,
// the transmission of its Jones chain and its share of the colour, in the order
// the one-point sum takes them. The cosines and sines come from SLEEF's vector
// functions of 1.0 ULP (Shibata and Petrogalli, "SLEEF: A Portable Vectorized
// Library of C Standard Mathematical Functions", IEEE TPDS 31 (2020)), on
// arguments reduced to |x| ≤ π, so each point's colour stays within 1e-9 of the
// sum through glibc's. Built, like optics_lanes.h, once per instruction set
// from plain structures.

#include <array>
#include <cstddef>

namespace miravel::lanes {

// Most lines a spectrum has (white light's 81 samples), and so most nodes:
// one per line.
inline constexpr int kMaxSpectrumNodes = 81;

// What the sum takes from one point: the retardation G and the anisotropy
// (A − B, C) at each node, and the middle node's cos r.
struct SpectrumValues {
  std::array<double, kMaxSpectrumNodes> G{}, A{}, C{};
  double cosR = 1.0;
};

// One line of the spectrum: 1/λ, quartz's rotation per micrometre of path
// (radians), its colour weights, the linear- and elliptic-retarder terms of
// its Jones chain (polarisation_path.h) and its weights on four nodes.
struct SpectrumLine {
  double turnsPerNm = 0.0, rotationPerUm = 0.0;
  double rgb[3] = {};
  double c0 = 0.0, c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0, c5 = 0.0;
  double p[3] = {}, b[3] = {}, pb[3] = {}, bp = 0.0;
  int first = 0;
  double w[4] = {1.0, 0.0, 0.0, 0.0};
};

struct SpectrumPlan {
  std::size_t lines = 0, nodes = 0;
  const SpectrumLine* line = nullptr;
  bool active = false;  // quartz's optical activity
  bool white = true;    // white light: orders beyond whiteEndNm average out
  double whiteEndNm = 0.0;
  double thicknessUm = 0.0;
};

struct SpectrumKernels {
  // rgb[3·i …] for the points values[i], i < n.
  void (*sums)(std::size_t n, const SpectrumPlan& plan, const SpectrumValues* values, double* rgb);
};

extern const SpectrumKernels kSse2SpectrumKernels;
extern const SpectrumKernels kAvx2SpectrumKernels;

}  // namespace miravel::lanes
