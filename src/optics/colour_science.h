#pragma once
// Colorimetry of the interference colours: the CIE 1931 standard observer and
// daylight D65 at 5 nm from 380 to 780 nm, and the sRGB encoding of a colour.

#include <array>
#include <cstdint>

namespace miravel {

// One row of the 5 nm tables: wavelength (nm), the colour-matching functions
// x̄, ȳ, z̄ and the relative spectral power of D65.
struct SpectralSample {
  double lambda, xBar, yBar, zBar, d65;
};

inline constexpr int kSpectralSamples = 81;  // 380, 385, …, 780 nm
const std::array<SpectralSample, kSpectralSamples>& SpectralTable();

struct Xyz {
  double X = 0.0, Y = 0.0, Z = 0.0;
};

// Linear-light sRGB, not clipped.
struct LinearRgb {
  double r = 0.0, g = 0.0, b = 0.0;
};

// The weights of sample i for X, Y and Z under D65, scaled so that light
// passing unchanged at every wavelength (open polars) has Y = 1.
Xyz D65Weights(int sample);

// The D65 white itself: the sum of the weights.
Xyz D65White();

// XYZ to linear sRGB, the matrix of IEC 61966-2-1.
LinearRgb LinearSrgbFromXyz(const Xyz& xyz);

// The sRGB transfer curve (IEC 61966-2-1) of one linear value, clipped to
// [0, 1] first: 12.92·L up to 0.0031308, 1.055·L^(1/2.4) − 0.055 above.
double SrgbEncode(double linear);
// Its inverse, for 8-bit values read back from an image.
double SrgbDecode(double encoded);

// The 8-bit code of a linear value: clipped, encoded and rounded.
std::uint8_t SrgbByte(double linear);

}  // namespace miravel
