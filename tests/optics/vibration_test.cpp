#include "optics/vibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/single.h"
#include "optics/view_geometry.h"

namespace miravel {
namespace {

float Radians(float degrees) { return Single(double{degrees} * kPi / 180.0).f(); }

TEST(VibrationSlope, BothMelatopesOnThePoint) {
  MelatopeSet set;
  set.x = {150.0f, 150.0f, 1e10f, -1e10f};
  set.y = {150.0f, 150.0f, 150.0f, 150.0f};
  EXPECT_EQ(VibrationSlope(150, 150, set), 0.0f);
}

TEST(VibrationSlope, CancellingTangentsOfHorizontalCircles) {
  // Circles centred (150, 150) and (150, 50): unit tangents (−1, 0) and (1, 0).
  MelatopeSet set;
  set.x = {100.0f, 100.0f, 200.0f, 200.0f};
  set.y = {150.0f, 50.0f, 150.0f, 50.0f};
  EXPECT_EQ(VibrationSlope(150, 100, set), 0.0f);
}

TEST(VibrationSlope, CancellingTangentsAtTwentyDegreesTakeTheHalfAngle) {
  // Two circles through (150, 150), centred 50 pixels away on either side of a
  // line at 20° to the x axis; each passes through a melatope and its antipode.
  const double a = 20.0 * M_PI / 180.0;
  const double nx = -std::sin(a), ny = std::cos(a);  // normal of the line
  MelatopeSet set;
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? 1.0 : -1.0;
    const double cx = 150.0 + side * 50.0 * nx, cy = 150.0 + side * 50.0 * ny;
    // Points of the circle at ±90° from the point, seen from the centre.
    const double rx = 150.0 - cx, ry = 150.0 - cy;
    set.x[i] = static_cast<float>(cx - ry);
    set.y[i] = static_cast<float>(cy + rx);
    set.x[i + 2] = static_cast<float>(cx + ry);
    set.y[i + 2] = static_cast<float>(cy - rx);
  }
  EXPECT_NEAR(VibrationSlope(150, 150, set), 0.36397f, 2e-5f);
}

TEST(VibrationSlope, SteepBisectorIsReplacedByItsPerpendicular) {
  // Collinear traces along slope 3 through the point: the bisector is that line.
  MelatopeSet set;
  set.x = {160.0f, 170.0f, 140.0f, 130.0f};
  set.y = {180.0f, 210.0f, 120.0f, 90.0f};
  EXPECT_EQ(VibrationSlope(150, 150, set), -0.33333334f);
}

TEST(VibrationSlope, ScreenSetOfSixtyDegrees) {
  const MelatopeSet set = ScreenMelatopes(Radians(60.0f), 0.0f, 0.0f, Radians(180.0f), 412.12161f);
  EXPECT_EQ(VibrationSlope(100, 50, set), -0.24156658f);
  EXPECT_LT(std::fabs(VibrationSlope(150, 100, set)), 2e-7f);
  EXPECT_LT(std::fabs(VibrationSlope(200, 150, set)), 2e-7f);
}

TEST(VibrationSlope, CollinearPointGivesTheLineNotNaN) {
  // Point, melatope and antipode on one horizontal line for both axes.
  MelatopeSet set;
  set.x = {100.0f, 50.0f, 200.0f, 250.0f};
  set.y = {150.0f, 150.0f, 150.0f, 150.0f};
  const float slope = VibrationSlope(150, 150, set);
  EXPECT_FALSE(std::isnan(slope));
  EXPECT_EQ(slope, 0.0f);
  // A diagonal line: the trace at 45° gives magnitude 1.
  set.x = {100.0f, 100.0f, 200.0f, 200.0f};
  set.y = {100.0f, 100.0f, 200.0f, 200.0f};
  EXPECT_EQ(std::fabs(VibrationSlope(150, 150, set)), 1.0f);
}

TEST(VibrationSlope, CentreOfLocalSetsIsAlwaysFinite) {
  // At the centre of a local set every plane through the wave normal is a line
  // through the centre; a table of wave normals must never give NaN.
  const float R = 412.12161f;
  for (float pol : {0.0f, 0.1f, 0.7853982f, 1.2f, kHalfPi, 2.5f}) {
    for (float az : {0.0f, 0.3f, kHalfPi, -0.7853982f, 1.0f}) {
      for (float twoV : {0.0f, 0.5f, 1.5105948f, kPi}) {
        const float s = VibrationSlope(150, 150, LocalMelatopes(pol, az, R, twoV));
        EXPECT_TRUE(std::isfinite(s)) << pol << " " << az << " " << twoV;
        EXPECT_LE(std::fabs(s), 1.0f);
      }
    }
  }
}

TEST(SectionCoefficients, KyaniteAlongX) {
  float A = -1.0f, B = -1.0f, C = -1.0f;
  SectionCoefficients(1.715f, 1.722f, 1.73f, kHalfPi, 0.0f, A, B, C);
  EXPECT_EQ(A, 0.33412409f);
  EXPECT_EQ(B, 0.33723584f);
  EXPECT_EQ(C, 0.0f);
  EXPECT_EQ(SectionBirefringence(A, B, C, 0.0f), 0.0080000162f);
}

TEST(SectionCoefficients, OpticAxisOfAUniaxialMineralHasNoBirefringence) {
  float A = 0.0f, B = 0.0f, C = 0.0f;
  SectionCoefficients(1.544f, 1.544f, 1.553f, 0.0f, 0.0f, A, B, C);
  EXPECT_EQ(A, 0.41947433f);
  EXPECT_EQ(B, 0.41947433f);
  EXPECT_EQ(C, 0.0f);
  for (float d : {-1.0f, -0.3f, 0.0f, 0.5f, 1.0f}) EXPECT_EQ(SectionBirefringence(A, B, C, d), 0.0f) << d;
}

TEST(SectionBirefringence, PublishedValues) {
  EXPECT_EQ(SectionBirefringence(0.25f, 0.5f, 0.0f, 0.0f), 0.58578646f);
  EXPECT_EQ(SectionBirefringence(0.25f, 0.5f, 0.0f, 1.0f), 0.0f);
}

TEST(SectionBirefringence, SlopeAndItsPerpendicularAgree) {
  float A = 0.0f, B = 0.0f, C = 0.0f;
  SectionCoefficients(1.715f, 1.722f, 1.73f, 0.6f, 0.4f, A, B, C);
  const float d = 0.3f;
  EXPECT_NEAR(SectionBirefringence(A, B, C, d), SectionBirefringence(A, B, C, -1.0f / d), 1e-6f);
}

}  // namespace
}  // namespace miravel
