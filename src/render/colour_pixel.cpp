#include "render/colour_pixel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "minerals/mineral_properties.h"
#include "optics/dispersion.h"
#include "optics/jones.h"
#include "optics/optical_activity.h"
#include "optics/spectral_line_colour.h"
#include "optics/view_geometry.h"

namespace miravel {

namespace {

SpectralNode NodeOf(double lambdaNm, const PrincipalIndices& n, const double (&F)[3][3]) {
  SpectralNode node;
  node.lambdaNm = lambdaNm;
  node.indices = n;
  const double d[3] = {1.0 / (n.alpha * n.alpha), 1.0 / (n.beta * n.beta), 1.0 / (n.gamma * n.gamma)};
  TensorInFrame(d, F, node.D);
  node.dielectric = SectionDielectricOf(n, F);
  node.uniaxial = UniaxialDielectricOf(n);
  return node;
}

// The frame of the view from the pole's stored single sines and cosines is
// orthonormal only to about 1e-7, and Fresnel's quartic, whose coefficients
// nearly cancel into the birefringence, turns that into errors of 1e-5 in
// the waves' normal components: the frame is made orthonormal in double
// (Gram–Schmidt from N), which leaves it within 1e-7 of the stored one.
void Orthonormalise(double (&F)[3][3]) {
  const auto column = [&](int j) { return Vec3{F[0][j], F[1][j], F[2][j]}; };
  const auto unit = [](const Vec3& v) {
    const double k = 1.0 / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return Vec3{v.x * k, v.y * k, v.z * k};
  };
  const Vec3 n = unit(column(2));
  const Vec3 a = column(0);
  const double along = a.x * n.x + a.y * n.y + a.z * n.z;
  const Vec3 e1 = unit({a.x - along * n.x, a.y - along * n.y, a.z - along * n.z});
  const Vec3 e2{n.y * e1.z - n.z * e1.y, n.z * e1.x - n.x * e1.z, n.x * e1.y - n.y * e1.x};
  const Vec3 columns[3] = {e1, e2, n};
  for (int j = 0; j < 3; ++j) {
    F[0][j] = columns[j].x;
    F[1][j] = columns[j].y;
    F[2][j] = columns[j].z;
  }
}

// The fields' indices at λ: the published dispersion carried through the
// fields' values at the sodium D line, where the catalogue gives them, so that
// at 589.3 nm the indices are the fields' own.
PrincipalIndices DispersedIndices(const char* entry, const PrincipalIndices& field, double lambdaNm) {
  const PrincipalIndices at = *IndicesAt(entry, lambdaNm), d = *IndicesAt(entry, kSodiumDLineNm);
  return {field.alpha + (at.alpha - d.alpha), field.beta + (at.beta - d.beta), field.gamma + (at.gamma - d.gamma)};
}

// Cubic Lagrange weights at λ on nodes evenly spread over 400–700 nm.
NodeWeights WeightsAt(double lambdaNm, int nodes) {
  const double h = (kMonochromaticMaxNm - kMonochromaticMinNm) / (nodes - 1);
  const double u = (std::clamp(lambdaNm, kMonochromaticMinNm, kMonochromaticMaxNm) - kMonochromaticMinNm) / h;
  NodeWeights w;
  w.first = std::clamp(static_cast<int>(std::floor(u)) - 1, 0, nodes - 4);
  for (int m = 0; m < 4; ++m) {
    double p = 1.0;
    for (int l = 0; l < 4; ++l)
      if (l != m) p *= (u - (w.first + l)) / (m - l);
    w.w[m] = p;
  }
  return w;
}

// Line k of the spectrum as the sum in vector lanes takes it.
lanes::SpectrumLine LaneLineOf(const ColourPointSetup& setup, std::size_t k) {
  const SpectralLine& line = setup.lines[k];
  lanes::SpectrumLine l;
  l.turnsPerNm = setup.turnsPerNm[k];
  l.rotationPerUm = setup.rotationPerUm.empty() ? 0.0 : setup.rotationPerUm[k];
  std::copy(line.rgb, line.rgb + 3, l.rgb);
  const LinearRetarderTerms& t = line.terms;
  l.c0 = t.c0;
  l.c1 = t.c1;
  l.c2 = t.c2;
  l.c3 = t.c3;
  l.c4 = t.c4;
  l.c5 = t.c5;
  const EllipticTerms& e = line.elliptic;
  const auto put = [](const Stokes& v, double(&to)[3]) {
    to[0] = v.s1;
    to[1] = v.s2;
    to[2] = v.s3;
  };
  put(e.p, l.p);
  put(e.b, l.b);
  put(e.pb, l.pb);
  l.bp = e.bp;
  l.first = setup.weights[k].first;
  std::copy(setup.weights[k].w, setup.weights[k].w + 4, l.w);
  return l;
}

}  // namespace

bool DispersionApplies(const FigureInputs& in, const ColourSettings& colour) {
  return colour.dispersion && in.mineral != nullptr && DispersionOfEntry(*in.mineral) != nullptr;
}

bool OpticalActivityApplies(const FigureInputs& in) { return in.mineral != nullptr && OpticallyActive(*in.mineral); }

ColourPointSetup SetUpColourPoints(const FigureInputs& in, const ColourSettings& colour, int spectralNodes) {
  ColourPointSetup setup;
  setup.objective = colour.objective;
  setup.R = *in.R;
  setup.view = TrigOfView(in.theta, in.phi, in.psi);
  setup.screen = ScreenMelatopes(in.indicesTwoV, in.theta, in.phi, in.psi, *in.R);
  FrameOfView(setup.view, setup.frame);
  Orthonormalise(setup.frame);
  setup.thicknessUm = colour.thicknessUm;
  const InterferenceLight light = InterferenceLightOf(colour);
  setup.white = light.white;

  const PrincipalIndices field{in.alpha, in.beta, in.gamma};
  const bool dispersed = DispersionApplies(in, colour);
  const auto indicesAt = [&](double lambdaNm) {
    return dispersed ? DispersedIndices(in.mineral->menuName, field, lambdaNm) : field;
  };
  setup.reference = NodeOf(light.white ? kSodiumDLineNm : light.lambdaNm,
                           indicesAt(light.white ? kSodiumDLineNm : light.lambdaNm), setup.frame);
  setup.melatopeVibrations = !setup.objective && !(dispersed && !light.white);
  const bool active = OpticalActivityApplies(in);
  if (!active && (!dispersed || !light.white)) {
    // One linear retarder for the whole spectrum (a spectral line is one
    // wavelength): the table.
    setup.table = ColourTableFor(colour);
    return setup;
  }

  setup.lines = SpectralLinesOf(light);
  if (dispersed && light.white) {
    const int n = std::clamp(spectralNodes, 4, kSpectralSamples);
    for (int j = 0; j < n; ++j) {
      // Exact at both ends: (400·(n − 1) + 300·j)/(n − 1).
      const double lambda = (kMonochromaticMinNm * (n - 1) + (kMonochromaticMaxNm - kMonochromaticMinNm) * j) / (n - 1);
      setup.nodes.push_back(NodeOf(lambda, indicesAt(lambda), setup.frame));
    }
    for (const SpectralLine& line : setup.lines) setup.weights.push_back(WeightsAt(line.lambdaNm, n));
  } else {
    setup.nodes.push_back(setup.reference);
    setup.weights.assign(setup.lines.size(), NodeWeights{});
  }
  // δ = 2πΓ/λ (RetardationPhase), Γ/λ turns, with 1/λ once per line.
  for (const SpectralLine& line : setup.lines) setup.turnsPerNm.push_back(1.0 / line.lambdaNm);
  if (active)
    for (const SpectralLine& line : setup.lines)
      setup.rotationPerUm.push_back(QuartzRotatoryPowerDegPerMm(line.lambdaNm) * std::numbers::pi / 180.0 / 1000.0);
  for (std::size_t k = 0; k < setup.lines.size(); ++k) setup.spectrumLines.push_back(LaneLineOf(setup, k));
  return setup;
}

}  // namespace miravel
