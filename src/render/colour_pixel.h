#pragma once
// The colour of one point of the colour figure: the two waves the point's ray
// or wave normal sets up in the section, exactly refracted, their vibration
// directions, and what the polars and the accessory make of them over the
// spectrum.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "optics/batch_optics.h"
#include "optics/direction.h"
#include "optics/interference_colours.h"
#include "optics/normal_components.h"
#include "optics/objective.h"
#include "optics/screen_waves.h"
#include "render/colour_figure.h"
#include "render/figure_inputs.h"

namespace miravel {

// The crystal at one wavelength: its indices, the indicatrix's tensor
// diag(1/α², 1/β², 1/γ²) and the dielectric tensor in the frame of the
// direction of view.
struct SpectralNode {
  double lambdaNm = 0.0;
  PrincipalIndices indices;
  double D[3][3] = {};
  SectionDielectric dielectric;
  // Set where the crystal is uniaxial at this wavelength (two indices equal):
  // the spectrum's nodes then take its waves in closed form.
  std::optional<UniaxialDielectric> uniaxial;
};

// White light with dispersion evaluates the optics at kSpectralNodes
// wavelengths spread evenly over the range the data cover (400–700 nm) and
// interpolates the retardation and the section's anisotropy, both smooth in
// λ, to the 81 samples of the spectrum by cubic Lagrange polynomials through
// the four nearest nodes; samples outside the data's range take the indices at
// its ends.
inline constexpr int kSpectralNodes = 9;

// A sample's weights on four consecutive nodes from the first.
struct NodeWeights {
  int first = 0;
  double w[4] = {1.0, 0.0, 0.0, 0.0};
};

// What every point of one drawing shares.
struct ColourPointSetup {
  std::optional<Objective> objective;  // none: the stereographic projection
  float R = 0.0f;
  ViewTrig view;
  MelatopeSet screen;  // the melatopes of the indices' optic angle, turned by the stage
  // The table's vibrations follow the melatope construction: the
  // stereographic projection of the fields' own indices.
  bool melatopeVibrations = false;
  double frame[3][3] = {};  // e1, e2, N in crystal components
  double thicknessUm = 0.0;
  // The indices of the fields (the sodium D line's under dispersion), or of a
  // spectral line's wavelength.
  SpectralNode reference;
  // Set when the crystal is the same linear retarder at every wavelength:
  // the colour comes from one table over Γ.
  std::shared_ptr<const InterferenceTable> table;
  // Otherwise: the spectrum's lines, the nodes and each line's weights on
  // them, and for quartz its rotation per micrometre of path at each line.
  std::vector<SpectralLine> lines;
  std::vector<SpectralNode> nodes;
  std::vector<NodeWeights> weights;
  std::vector<double> turnsPerNm;     // 1/λ of each line: Γ/λ is the phase in turns
  std::vector<double> rotationPerUm;  // radians; empty without optical activity
  bool white = true;
  // The same lines as the spectrum's sum in vector lanes takes them.
  std::vector<lanes::SpectrumLine> spectrumLines;
};

// For inputs with a projection scale (in.R). spectralNodes: the number of
// nodes white light with dispersion takes (the figure's kSpectralNodes; a test
// takes more to see what the interpolation leaves out).
ColourPointSetup SetUpColourPoints(const FigureInputs& in, const ColourSettings& colour,
                                   int spectralNodes = kSpectralNodes);

// Whether the settings disperse these inputs' indices: the tick is on and the
// catalogue entry has data.
bool DispersionApplies(const FigureInputs& in, const ColourSettings& colour);
// Whether quartz's optical activity enters: the indices are catalogue quartz's.
bool OpticalActivityApplies(const FigureInputs& in);

// The two waves at the point (x, y) for the reference indices.
struct PointOptics {
  Vec3 s;  // the wave normal of the mean index in the frame of the direction of view (upwards)
  double kt = 0.0;
  double nFast = 0.0, nSlow = 0.0;  // the indices of that wave normal
  double retardationNm = 0.0;       // exact: t·(n″·cos r″ − n′·cos r′)
  double cosR = 1.0;                // the mean wave's angle from the direction of view
  DoubleAngle slow;                 // the slow vibration's screen angle
};
PointOptics OpticsAtPoint(const ColourPointSetup& setup, double x, double y);

// Whether the point (x, y) lies beyond grazing incidence: the tangential wave
// vector it names (under the stereographic projection n̄·sin r, n̄ the mean
// index of its wave normal) reaches the index of one of the two waves even at
// grazing incidence, so that no ray through a plate carries both waves there
// (RefractPair at the reference indices). Far from the axis of a strongly
// birefringent crystal, calcite's beyond r ≈ 70°, where n̄·sin r exceeds n_e.
bool BeyondGrazingIncidence(const ColourPointSetup& setup, double x, double y);

// What the figure shows beyond grazing incidence instead of interference
// colours, which no plate shows there: a plain neutral grey (a display
// choice, linear 0.2 in each component, about sRGB 124).
inline constexpr LinearRgb kBeyondGrazingTone{0.2, 0.2, 0.2};

// Linear-light sRGB, not clipped, at the point (x, y) of the figure, in the
// pixel units of the 300 × 300 figure; whole numbers are its pixels. Beyond
// grazing incidence kBeyondGrazingTone; where a node of a dispersed
// spectrum's waves cannot enter, at the reference indices they still can,
// that node takes its grazing limit.
LinearRgb ColourOfPoint(const ColourPointSetup& setup, double x, double y);

// ColourOfPoint at the points (x[i], y) of one row: under the stereographic
// projection or a real objective the waves of the row's points (at every node of the spectrum,
// where it is summed line by line) and, where one table serves the spectrum,
// their vibration lines are found in vector lanes (batch_optics.h), and the
// colour is ColourOfPoint's bit for bit. Where the spectrum is summed line by
// line, the sum too runs in lanes, with SLEEF's cosines and sines: each
// colour then lies within 1e-9 of ColourOfPoint's (spectrum_lanes.h).
void ColoursOfRow(const ColourPointSetup& setup, std::span<const double> x, double y, std::span<LinearRgb> out,
                  SimdLevel level = BestSimdLevel());

}  // namespace miravel
