#pragma once
// The frame of a pole, the stereographic projection onto the 300 × 300 view
// surface and back, and the melatope points.

#include <cstdint>

#include "optics/direction.h"

namespace miravel {

// Projection scale R = 150 / tan(ρ/2), ρ the radius of view in degrees: the
// direction ρ away from the pole lands on the edge of the field.
float FieldScale(float radiusDegrees);

// A direction's polar angle and azimuth about the pole (θ0, φ0). When the
// direction is the pole or its opposite only outPol is written and outAz keeps
// the caller's value.
void ToViewFrame(float pol, float az, float theta0, float phi0, float& outPol, float& outAz);
void ToViewFrame(const DirectionTrig& direction, const DirectionTrig& pole, float& outPol, float& outAz);

// The stored trigonometry of the direction of view and the stage rotation ψ,
// shared by every pixel of one drawing.
struct ViewTrig {
  float theta0 = 0.0f, phi0 = 0.0f;
  DirectionTrig pole;
  Single cosPsi, sinPsi;
};
ViewTrig TrigOfView(float theta0, float phi0, float psi);

// The crystal direction seen at pixel (x, y): the exact inverse of the
// projection that places the melatopes, the stage rotation ψ included.
Direction PixelToDirection(std::int32_t x, std::int32_t y, float R, float theta0, float phi0, float psi);
Direction PixelToDirection(std::int32_t x, std::int32_t y, float R, const ViewTrig& view);

// The two optic axes of optic angle 2V (radians) placed about a pole, with their
// antipodes. The axis directions themselves are fixed by 2V alone.
struct AxisTrig {
  float halfAngle = 0.0f;
  DirectionTrig axis0, axis1;
};
AxisTrig TrigOfAxes(float twoV);

// The melatopes about a wave normal (pol, az), not turned.
MelatopeSet LocalMelatopes(float pol, float az, float R, float twoV);
MelatopeSet LocalMelatopes(const DirectionTrig& pole, float R, const AxisTrig& axes);

// The melatopes of the view surface for the direction of view (θ, φ), turned by
// the stage rotation ψ.
MelatopeSet ScreenMelatopes(float twoV, float theta, float phi, float psi, float R);

// Azimuth of the antipode of a point at azimuth az: az + π, or az − π when that
// sum passes 2π.
float AntipodeAzimuth(float az);

}  // namespace miravel
