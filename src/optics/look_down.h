#pragma once
// Aiming the microscope: the direction of view (θ, φ) that centres an optic
// axis, a bisectrix or the optic normal of a crystal, and the stage rotation
// that sets the figure in its 45° position.
//
// The crystal frame is the optics' own: the indicatrix axes X, Y, Z carry α, β
// and γ; a direction has the polar angle θ from Z and the azimuth φ from X
// towards Y; the optic axes lie in the XZ plane at Vz from Z (azimuths 0 and π).

#include <optional>

namespace miravel {

enum class LookDown {
  OpticAxis,        // the optic axis at φ = 0 (uniaxial: the only one)
  SecondOpticAxis,  // the axis at φ = 180° (biaxial only)
  AcuteBisectrix,   // Z when Vz ≤ 45° (optically positive), X otherwise
  ObtuseBisectrix,  // the other of X and Z
  OpticNormal,      // Y: the flash figure
};

// A direction of view in radians, as the figure stores the angles it reads.
struct ViewAngles {
  float theta = 0.0f;
  float phi = 0.0f;
};

// The indices a look-down can aim by: finite, positive, α ≤ β ≤ γ and not all
// equal (an isotropic crystal has no axis to aim at). Uniaxial when α = β
// (positive, the axis is Z) or β = γ (negative, the axis is X).
bool AimableIndices(float alpha, float beta, float gamma);
bool UniaxialIndices(float alpha, float beta, float gamma);

// Whether the preset applies: every one for aimable biaxial indices, all but
// the second axis for uniaxial ones, none outside the domain.
bool LookDownApplies(LookDown target, float alpha, float beta, float gamma);

// The direction of view of the preset, nothing where it does not apply. The
// optic axes sit at θ = Vz with Vz = OpticAngle/2 exactly as the figure stores
// it, so a figure drawn from these angles has its melatope at the centre.
// The angles are never −0, so a field written from them never reads "-0".
std::optional<ViewAngles> LookDownDirection(LookDown target, float alpha, float beta, float gamma);

// The stage rotation ψ (radians, in [0, π)) that turns the trace of the
// optic-axial plane (the XZ plane) through the centre of the field onto the
// screen's NE–SW diagonal, the plate's slow direction. For uniaxial indices it
// is the trace of the optic axis instead. The screen azimuth of a crystal
// direction w seen along the pole N is that of (w·e1, w·e2), e1 and e2 the
// pole's frame, and the stage adds ψ to every azimuth (ScreenMelatopes), so ψ
// = −45° − azimuth, taken modulo 180°. Nothing when there is no trace: outside
// the domain, or for a uniaxial view along the axis. A biaxial view along the
// optic normal has the optic-axial plane as its section: the acute bisectrix,
// then in the section's plane, is set NE–SW.
// A non-finite θ or φ gives nothing too. Never −0.
std::optional<float> DiagonalRotation(float alpha, float beta, float gamma, float theta, float phi);

// What the preset aims at and why, in one line for a menu's status tip: the
// direction in the crystal frame the catalogue's indices use (X, Y, Z the
// indicatrix axes of α, β, γ; θ from Z, φ from X towards Y).
const char* LookDownExplanation(LookDown target);

}  // namespace miravel
