#pragma once
// The figure's per-point optics for many points at once. Each result is the
// float the one-point function gives for that point, bit for bit, whichever
// instruction set does the work: the general case runs in vector lanes, and a
// point that meets one of the function's special cases is handed to the
// one-point function itself.

#include <array>
#include <cstdint>
#include <span>

#include "optics/colour_science.h"
#include "optics/direction.h"
#include "optics/normal_components.h"
#include "optics/objective.h"
#include "optics/screen_waves.h"
#include "optics/spectrum_lanes.h"
#include "optics/view_geometry.h"
#include "optics/wave_lanes.h"

namespace miravel {

// Scalar: the one-point functions, point by point. Sse2: two lanes. Avx2: four.
enum class SimdLevel : std::uint8_t { Scalar, Sse2, Avx2 };

// The widest level this processor runs, found once.
SimdLevel BestSimdLevel();
bool SimdLevelAvailable(SimdLevel level);

// VibrationSlope(px[i], py[i], sets[i]); sets holds one set for every point, or
// a single set for all of them.
void VibrationSlopes(std::span<const double> px, std::span<const double> py, std::span<const MelatopeSet> sets,
                     std::span<float> out, SimdLevel level = BestSimdLevel());

// PixelToDirection(x[i], y[i], R, view).
void PixelToDirections(std::span<const std::int32_t> x, std::span<const std::int32_t> y, float R, const ViewTrig& view,
                       std::span<Direction> out, SimdLevel level = BestSimdLevel());

// LocalMelatopes(poles[i], R, axes).
void LocalMelatopeSets(std::span<const DirectionTrig> poles, float R, const AxisTrig& axes, std::span<MelatopeSet> out,
                       SimdLevel level = BestSimdLevel());

// SectionBirefringence along slopes[i] of SectionCoefficients(alpha, beta,
// gamma, normals[i]).
void SectionBirefringences(float alpha, float beta, float gamma, std::span<const DirectionTrig> normals,
                           std::span<const float> slopes, std::span<float> out, SimdLevel level = BestSimdLevel());

// The colour figure's waves under the stereographic projection at the points
// (x[i], y) of one row, for the indicatrix tensor D and the section's
// dielectric in the frame of the view: the retardation t·(q″ − q′) of the two
// refracted waves, their normal components q′ and q″, the mean wave's angle
// from the direction of view, the slow vibration and the section's anisotropy,
// as the colour figure's one-point path finds them: from the first-order
// guesses, or with near (one per point) from the components found at a
// neighbouring wavelength. general is false where that path finds the waves
// another way (Bairstow's method not converging, a wave that cannot enter) and
// for every point at the scalar level: the caller then asks the one-point path.
// Without meanCosine cosR is left 1 (a square root and a division saved where
// the caller takes it from another wavelength). StereographicWave is
// wave_lanes.h's, which the kernels write.
// A batch's frames under the stereographic projection, kept from one
// wavelength's waves to the next, since a point's frame depends on the point
// alone: the first StereographicWaves call given them (kept false) fills them
// and sets kept, the later ones, for the same points and y, read them. For at
// most lanes::kFramePoints points; a larger batch finds its own.
struct RowFrames {
  alignas(32) std::array<double, lanes::kFrameValues> values;
  bool kept = false;
};
// Given a uniaxial crystal's dielectric, the waves are UniaxialNormalComponents'
// (normal_components.h) instead of Bairstow's, term for term.
void StereographicWaves(std::span<const double> x, double y, float R, const ViewTrig& view, const double (&D)[3][3],
                        const SectionDielectric& dielectric, double thicknessUm, std::span<StereographicWave> out,
                        SimdLevel level = BestSimdLevel(), std::span<const StereographicWave> near = {},
                        bool meanCosine = true, RowFrames* frames = nullptr,
                        const UniaxialDielectric* uniaxial = nullptr);

// The same under a real objective: the rays of the points by the sine
// condition, each wave normal that of the index given (ObjectivePointAt), as
// the colour figure's one-point path finds them.
void ObjectiveWaves(std::span<const double> x, double y, const Objective& objective, double index, const ViewTrig& view,
                    const double (&D)[3][3], const SectionDielectric& dielectric, double thicknessUm,
                    std::span<StereographicWave> out, SimdLevel level = BestSimdLevel(),
                    std::span<const StereographicWave> near = {}, bool meanCosine = true,
                    const UniaxialDielectric* uniaxial = nullptr);

// The spectrum's sums of the colour figure at many points (spectrum_lanes.h),
// out[i] from values[i]: each within 1e-9 of the one-point sum through glibc's
// cosines and sines, not bit for bit. False, and out untouched, at the scalar
// level: the caller then sums point by point.
bool SpectrumSums(const lanes::SpectrumPlan& plan, std::span<const lanes::SpectrumValues> values,
                  std::span<LinearRgb> out, SimdLevel level = BestSimdLevel());

}  // namespace miravel
