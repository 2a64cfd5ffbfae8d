// Waves at a pixel: the wave normal is PixelToDirection's, the screen frame at
// it follows the projection, the slow vibration on the screen lies along one
// of the two lines that the melatope construction gives there, and it is the
// right one of the two.
#include "optics/screen_waves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "optics/optic_angle.h"
#include "optics/section_indices.h"
#include "optics/single.h"
#include "optics/vibration.h"

namespace miravel {
namespace {

float Radians(double degrees) { return Single(degrees * kPi / 180.0).f(); }

struct Pose {
  double thetaDeg, phiDeg, psiDeg, radiusDeg;
};
const Pose kPoses[] = {{0, 0, 180, 40},    {0, 0, 0, 40},     {0, 0, 37, 60},   {20, 0, 0, 40},
                       {20, 30, 0, 40},    {15, 60, 225, 40}, {90, 0, 180, 40}, {90, 0, 135, 40},
                       {30, 120, 300, 60}, {10, -45, 90, 80}, {50, 10, 20, 100}};

bool Inside(int x, int y) { return (x - 150) * (x - 150) + (y - 150) * (y - 150) < 22500; }

// Crystal components of a vector given along the view's e1, e2 and N.
struct Crystal {
  double x, y, z;
};
Crystal ToCrystal(const Vec3& v, const Pose& p) {
  const double t = Radians(p.thetaDeg), f = Radians(p.phiDeg);
  const double e1[3] = {std::cos(t) * std::cos(f), std::cos(t) * std::sin(f), -std::sin(t)};
  const double e2[3] = {-std::sin(f), std::cos(f), 0.0};
  const double N[3] = {std::sin(t) * std::cos(f), std::sin(t) * std::sin(f), std::cos(t)};
  return {v.x * e1[0] + v.y * e2[0] + v.z * N[0], v.x * e1[1] + v.y * e2[1] + v.z * N[1],
          v.x * e1[2] + v.y * e2[2] + v.z * N[2]};
}

double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

ViewTrig ViewOf(const Pose& p) { return TrigOfView(Radians(p.thetaDeg), Radians(p.phiDeg), Radians(p.psiDeg)); }

// The wave normal at a pixel is the direction PixelToDirection finds there,
// up to the half-turn about Z that PixelToDirection's pair may stand for.
TEST(ScreenFrame, WaveNormalIsTheDirectionPixelToDirectionFinds) {
  for (const Pose& p : kPoses) {
    const float R = FieldScale(static_cast<float>(p.radiusDeg));
    const ViewTrig view = ViewOf(p);
    for (int y = 2; y <= 298; y += 8) {
      for (int x = 2; x <= 298; x += 8) {
        if (!Inside(x, y)) continue;
        const ScreenFrame f = ScreenFrameAt(x, y, R, view);
        EXPECT_NEAR(Dot(f.s, f.s), 1.0, 1e-12);
        const Crystal s = ToCrystal(f.s, p);
        const Direction d = PixelToDirection(x, y, R, view);
        const double pol = d.pol, az = d.az;
        const double tx = std::sin(pol) * std::cos(az), ty = std::sin(pol) * std::sin(az), tz = std::cos(pol);
        const double same = std::fabs(tx * s.x + ty * s.y + tz * s.z);
        const double halfTurned = std::fabs(-tx * s.x - ty * s.y + tz * s.z);
        // Within the single precision of the stored angles and trigonometry.
        EXPECT_GT(std::max(same, halfTurned), 1.0 - 1e-12)
            << x << "," << y << " pose " << p.thetaDeg << " " << p.phiDeg << " " << p.psiDeg;
      }
    }
  }
}

// At the centre the wave normal is the direction of view; at the field's edge
// it is the radius of view away from it.
TEST(ScreenFrame, CentreAndEdgeOfTheField) {
  for (const Pose& p : kPoses) {
    const float R = FieldScale(static_cast<float>(p.radiusDeg));
    const ViewTrig view = ViewOf(p);
    EXPECT_EQ(ScreenFrameAt(150, 150, R, view).s.z, 1.0);
    EXPECT_NEAR(std::acos(ScreenFrameAt(300, 150, R, view).s.z) * 180.0 / std::numbers::pi, p.radiusDeg, 1e-4);
    EXPECT_NEAR(std::acos(ScreenFrameAt(150, 0, R, view).s.z) * 180.0 / std::numbers::pi, p.radiusDeg, 1e-4);
  }
}

// alongX and alongY are where the wave normal goes as the pixel moves right
// and down: a unit, orthogonal pair perpendicular to s, along the differences
// of s between neighbouring pixels.
TEST(ScreenFrame, TangentsFollowTheWaveNormalAcrossThePixels) {
  for (const Pose& p : kPoses) {
    const float R = FieldScale(static_cast<float>(p.radiusDeg));
    const ViewTrig view = ViewOf(p);
    for (int y = 6; y <= 294; y += 12) {
      for (int x = 6; x <= 294; x += 12) {
        if (!Inside(x, y)) continue;
        const ScreenFrame f = ScreenFrameAt(x, y, R, view);
        // Unit to the precision of the stage rotation's stored cosine and sine.
        EXPECT_NEAR(Dot(f.alongX, f.alongX), 1.0, 1e-7);
        EXPECT_NEAR(Dot(f.alongY, f.alongY), 1.0, 1e-7);
        EXPECT_NEAR(Dot(f.alongX, f.alongY), 0.0, 1e-12);
        EXPECT_NEAR(Dot(f.alongX, f.s), 0.0, 1e-12);
        EXPECT_NEAR(Dot(f.alongY, f.s), 0.0, 1e-12);
        const auto difference = [&](int dx, int dy) {
          const Vec3 a = ScreenFrameAt(x + dx, y + dy, R, view).s, b = ScreenFrameAt(x - dx, y - dy, R, view).s;
          const Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
          const double length = std::sqrt(Dot(d, d));
          return Vec3{d.x / length, d.y / length, d.z / length};
        };
        EXPECT_GT(Dot(difference(1, 0), f.alongX) / std::sqrt(Dot(f.alongX, f.alongX)), 1.0 - 1e-8) << x << "," << y;
        EXPECT_GT(Dot(difference(0, 1), f.alongY) / std::sqrt(Dot(f.alongY, f.alongY)), 1.0 - 1e-8) << x << "," << y;
      }
    }
  }
}

// The birefringence at a pixel is the one the shaded isogyre figure finds for
// PixelToDirection's wave normal from its own section (SectionCoefficients).
TEST(WavesAtPixel, BirefringenceOfTheWaveNormalsOwnSection) {
  const float alpha = 1.563f, beta = 1.596f, gamma = 1.601f;
  for (const Pose& p : kPoses) {
    const float R = FieldScale(static_cast<float>(p.radiusDeg));
    const ViewTrig view = ViewOf(p);
    const ViewedIndicatrix indicatrix = ViewIndicatrix(alpha, beta, gamma, R, view);
    for (int y = 5; y <= 295; y += 10) {
      for (int x = 5; x <= 295; x += 10) {
        if (!Inside(x, y)) continue;
        const Direction d = PixelToDirection(x, y, R, view);
        float A = 0.0f, B = 0.0f, C = 0.0f;
        SectionCoefficients(alpha, beta, gamma, d.pol, d.az, A, B, C);
        EXPECT_NEAR(WavesAtPixel(x, y, indicatrix).birefringence, SectionIndices(A, B, C).birefringence, 1e-6)
            << x << "," << y;
      }
    }
  }
}

// The vibrations bisect the traces of the planes through the wave normal and
// each optic axis (Biot–Fresnel), and the projection keeps angles, so the
// eigenvector mapped onto the screen must lie along VibrationSlope's line or
// across it, at every pixel, for every pose.
TEST(WavesAtPixel, SlowVibrationLiesOnTheMelatopeConstruction) {
  struct Mineral {
    float alpha, beta, gamma;
  };
  const Mineral minerals[] = {{1.679f, 1.686f, 1.708f}, {1.563f, 1.596f, 1.601f}, {1.651f, 1.67f, 1.69f}};
  for (const Mineral& m : minerals) {
    const float twoV = Single(2.0 * std::atan(double{TanVz(m.alpha, m.beta, m.gamma)})).f();
    for (const Pose& p : kPoses) {
      const float theta = Radians(p.thetaDeg), phi = Radians(p.phiDeg), psi = Radians(p.psiDeg);
      const float R = FieldScale(static_cast<float>(p.radiusDeg));
      const ViewedIndicatrix indicatrix = ViewIndicatrix(m.alpha, m.beta, m.gamma, R, TrigOfView(theta, phi, psi));
      const MelatopeSet screen = ScreenMelatopes(twoV, theta, phi, psi, R);
      for (int y = 3; y <= 297; y += 6) {
        for (int x = 3; x <= 297; x += 6) {
          if (!Inside(x, y)) continue;
          const PixelWaves w = WavesAtPixel(x, y, indicatrix);
          if (w.birefringence < 2e-4) continue;  // at a melatope the lines are undefined
          const double k = VibrationSlope(x, y, screen);
          const double slow = std::atan2(w.slow.y, w.slow.x), line = std::atan(k);
          // Angle between the two lines, modulo a right angle.
          double off = std::fmod(std::fabs(slow - line), std::numbers::pi / 2);
          off = std::min(off, std::numbers::pi / 2 - off) * 180.0 / std::numbers::pi;
          EXPECT_LT(off, 0.05) << x << "," << y << " pose " << p.thetaDeg << " " << p.phiDeg << " " << p.psiDeg;
        }
      }
    }
  }
}

// Uniaxial crystals viewed along the optic axis: the extraordinary wave
// vibrates radially on the screen. It is the slow wave in quartz (+) and the
// fast one in calcite (−), whose optic axis is X.
TEST(WavesAtPixel, UniaxialSlowVibrationIsRadialWhenPositiveTangentialWhenNegative) {
  struct Case {
    const char* name;
    float alpha, beta, gamma;
    double thetaDeg;
    bool radial;
  };
  const Case cases[] = {{"quartz", 1.544f, 1.544f, 1.553f, 0, true},
                        {"zircon", 1.941f, 1.941f, 1.992f, 0, true},
                        {"calcite", 1.486f, 1.658f, 1.658f, 90, false},
                        {"nepheline", 1.535f, 1.538f, 1.538f, 90, false}};
  for (const Case& c : cases) {
    for (double psiDeg : {0.0, 180.0, 67.0}) {
      const ViewedIndicatrix indicatrix = ViewIndicatrix(c.alpha, c.beta, c.gamma, FieldScale(40.0f),
                                                         TrigOfView(Radians(c.thetaDeg), 0.0f, Radians(psiDeg)));
      for (int y = 10; y <= 290; y += 20) {
        for (int x = 10; x <= 290; x += 20) {
          if (!Inside(x, y) || (x == 150 && y == 150)) continue;
          const PixelWaves w = WavesAtPixel(x, y, indicatrix);
          const double length = std::hypot(w.slow.x, w.slow.y), r = std::hypot(x - 150.0, y - 150.0);
          const double radialPart = std::fabs(w.slow.x * (x - 150) + w.slow.y * (y - 150)) / length / r;
          // The section's coefficients are singles, which fix the vibrations of
          // nepheline's weak birefringence near its axis only to about 0.02°.
          EXPECT_NEAR(radialPart, c.radial ? 1.0 : 0.0, 1e-3) << c.name << " " << x << "," << y;
        }
      }
    }
  }
}

// A biaxial crystal viewed along a principal axis: at the centre the slow
// vibration is the principal direction of the larger of the two indices,
// turned on the screen by the stage. Along Z, e1 = X lies along screen x at
// ψ = 0 and Y (β, the slow one) along y; the stage turns both clockwise.
TEST(WavesAtPixel, CentreSlowVibrationTurnsWithTheStage) {
  for (double psiDeg : {0.0, 30.0, 90.0, 135.0, 180.0}) {
    const double psi = psiDeg * std::numbers::pi / 180.0;
    const ViewedIndicatrix indicatrix =
        ViewIndicatrix(1.679f, 1.686f, 1.708f, FieldScale(40.0f), TrigOfView(0.0f, 0.0f, Radians(psiDeg)));
    const PixelWaves w = WavesAtPixel(150, 150, indicatrix);
    const double length = std::hypot(w.slow.x, w.slow.y);
    // Y on the screen: e2 turned by ψ, (−sin ψ, cos ψ).
    EXPECT_NEAR(std::fabs(-std::sin(psi) * w.slow.x + std::cos(psi) * w.slow.y) / length, 1.0, 1e-6) << psiDeg;
    EXPECT_NEAR(w.birefringence, 1.686 - 1.679, 1e-6);
    EXPECT_NEAR(w.cosR, 1.0, 1e-12);
  }
}

TEST(SlowDoubleAngle, PicksTheLineNearerTheSlowDirection) {
  struct Case {
    float slope;
    ScreenVector slow;
    double expectedCos, expectedSin;
  };
  const Case cases[] = {
      {0.0f, {1.0, 0.0}, 1.0, 0.0},    {0.0f, {0.0, 1.0}, -1.0, 0.0},
      {1.0f, {1.0, 1.0}, 0.0, 1.0},    {1.0f, {-1.0, 1.0}, 0.0, -1.0},
      {-1.0f, {1.0, -1.0}, 0.0, -1.0}, {-1.0f, {1.0, 1.0}, 0.0, 1.0},
      {0.5f, {2.0, 1.1}, 0.6, 0.8},    {0.5f, {-0.4, 1.0}, -0.6, -0.8},
      {0.5f, {-2.0, -0.9}, 0.6, 0.8},  {-0.25f, {0.3, 1.0}, -0.9375 / 1.0625, 2 * 0.25 / 1.0625},
  };
  for (const Case& c : cases) {
    const DoubleAngle a = SlowDoubleAngle(c.slope, c.slow);
    EXPECT_NEAR(a.cos, c.expectedCos, 1e-12) << c.slope;
    EXPECT_NEAR(a.sin, c.expectedSin, 1e-12) << c.slope;
  }
}

// The section's anisotropy gives the same slow vibration as its eigenvector.
TEST(SlowDoubleAngle, FromTheAnisotropyIsTheSlowEigenvector) {
  const ViewedIndicatrix indicatrix =
      ViewIndicatrix(1.563f, 1.596f, 1.601f, FieldScale(40.0f), TrigOfView(0.7f, 0.3f, 0.4f));
  for (int x = 20; x < 300; x += 37)
    for (int y = 30; y < 300; y += 41) {
      const PixelWaves w = WavesAtPixel(x, y, indicatrix);
      const DoubleAngle a = SlowDoubleAngle(w.anisotropyA, w.anisotropyC);
      const double u = w.slow.x, v = w.slow.y, n = u * u + v * v;
      EXPECT_NEAR(a.cos, (u * u - v * v) / n, 1e-9) << x << " " << y;
      EXPECT_NEAR(a.sin, 2.0 * u * v / n, 1e-9) << x << " " << y;
    }
}

// Two sections share a slow direction where their double angles lie within
// 1e-9 rad, the same for any scale of either anisotropy; a circular section
// lies along x.
TEST(SameSlowDirection, AgreesWithinANanoradianOfTheDoubleAngle) {
  struct Case {
    const char* label;
    double angle1, scale1, angle2, scale2;  // double angles (rad) and sizes; scale 0: a circle
    bool same;
  };
  const Case cases[] = {
      {"equal", 0.7, 1e-3, 0.7, 1e-3, true},
      {"0.9e-9 apart, different sizes", 0.7, 1e-3, 0.7 + 0.9e-9, 4e-2, true},
      {"1.1e-9 apart", 0.7, 1e-3, 0.7 + 1.1e-9, 1e-3, false},
      {"opposite", 0.7, 1e-3, 0.7 + std::numbers::pi, 1e-3, false},
      {"a quarter turn apart", -2.0, 1e-3, -2.0 + std::numbers::pi / 2.0, 1e-3, false},
      {"two circles", 0.0, 0.0, 1.0, 0.0, true},
      {"a circle and a section along x", 0.0, 0.0, 0.0, 5e-3, true},
      {"a circle and a section along y", 0.0, 0.0, std::numbers::pi, 5e-3, false},
  };
  for (const Case& c : cases) {
    // SlowDoubleAngle's (cos 2χ, sin 2χ) is −(a, c)/|(a, c)|.
    const SlowPair p = SlowPairOf(-c.scale1 * std::cos(c.angle1), -c.scale1 * std::sin(c.angle1));
    const SlowPair q = SlowPairOf(-c.scale2 * std::cos(c.angle2), -c.scale2 * std::sin(c.angle2));
    EXPECT_EQ(SameSlowDirection(p, q), c.same) << c.label;
    EXPECT_EQ(SameSlowDirection(q, p), c.same) << c.label << ", the other way round";
  }
}

}  // namespace
}  // namespace miravel
