#pragma once
// Polarised light through the microscope at one wavelength: polariser along
// the screen's x axis, the crystal and the accessory plate as linear
// retarders, analyser along y (crossed) or x (parallel).

namespace miravel {

// Retardations of the accessory plates, nm. The program has no published
// dispersion data for gypsum or mica: each plate is taken to have this same
// retardation at every wavelength (the quartz wedge, made of quartz, follows
// quartz's birefringence: QuartzWedgeRetardationAt).
inline constexpr double kGypsumRetardationNm = 550.0;
inline constexpr double kMicaRetardationNm = 147.0;

// The plates' slow direction runs NE–SW: up and to the right on the screen,
// whose y axis points down, so at −45° from x.
inline constexpr double kPlateSlowAngle = -0.78539816339744830962;

// Phase difference δ = 2πΓ/λ of a retardation Γ at wavelength λ (both nm).
double RetardationPhase(double retardationNm, double lambdaNm);

// A linear retarder: phase δ between its two waves, and the screen angle of
// its slow axis (radians from x towards y).
struct Retarder {
  double delta = 0.0;
  double slowAngle = 0.0;
};

// Fraction of the polarised intensity passed by the analyser: the Jones
// matrices multiplied out, crystal first (on the stage), plate second (in the
// tube). A retarder is J = e^{−iδ/2}·P_slow + e^{+iδ/2}·P_fast, so two slow
// axes in line add their retardations and crossed ones subtract them.
double JonesTransmission(const Retarder& crystal, const Retarder& plate, bool parallel);

// The crossed transmission with the plate at kPlateSlowAngle, multiplied out
// for a crystal whose slow axis is at χ, s = sin 2χ:
//   I⊥ = sin²(δp/2) + s²·sin²(δ/2)·cos δp − s·½·sin δ·sin δp.
// Without a plate it is sin²2χ·sin²(δ/2); parallel polars pass 1 − I⊥.
struct CrossedTerms {
  double p0 = 0.0;  // sin²(δp/2)
  double p1 = 0.0;  // ½·sin δ·sin δp, the term odd in s
  double p2 = 0.0;  // sin²(δ/2)·cos δp
};
CrossedTerms CrossedTransmissionTerms(double delta, double plateDelta);
// The plate's factors, which depend on its phase alone: a table over many
// crystal phases at one wavelength computes them once.
struct PlateFactors {
  double halfSin = 0.0;  // sin(δp/2)
  double sin = 0.0;      // sin δp
  double cos = 1.0;      // cos δp
};
PlateFactors PlateFactorsOf(double plateDelta);
CrossedTerms CrossedTransmissionTerms(double delta, const PlateFactors& plate);
double CrossedTransmission(const CrossedTerms& terms, double sinTwoChi);

}  // namespace miravel
