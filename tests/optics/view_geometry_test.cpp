#include "optics/view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/single.h"

namespace miravel {
namespace {

float Radians(float degrees) { return Single(double{degrees} * kPi / 180.0).f(); }

TEST(FieldScale, EdgeOfTheFieldLandsOnTheCircle) {
  EXPECT_EQ(FieldScale(40.0f), 412.12161f);
  EXPECT_EQ(FieldScale(10.0f), 1714.5078f);
  EXPECT_EQ(FieldScale(90.0f), 150.0f);
}

TEST(ToViewFrame, DirectionEqualToThePoleLeavesTheAzimuthAlone) {
  float pol = -1.0f, az = 7.0f;
  ToViewFrame(0.3f, 1.1f, 0.3f, 1.1f, pol, az);
  EXPECT_EQ(pol, 0.0f);
  EXPECT_EQ(az, 7.0f);
}

TEST(ToViewFrame, OppositeOfThePoleGivesPi) {
  float pol = -1.0f, az = 7.0f;
  ToViewFrame(kPi, 0.0f, 0.0f, 0.0f, pol, az);
  EXPECT_EQ(pol, kPi);
  EXPECT_EQ(az, 7.0f);
}

TEST(ToViewFrame, PublishedCases) {
  float pol = 0.0f, az = 0.0f;
  ToViewFrame(0.5f, 0.0f, 0.0f, 0.0f, pol, az);
  EXPECT_EQ(pol, 0.50000006f);
  EXPECT_EQ(az, 0.0f);

  // +Z about a pole tilted 20° towards +X: u < 0 and v = 0.
  ToViewFrame(0.0f, 0.0f, Radians(20.0f), 0.0f, pol, az);
  EXPECT_EQ(pol, 0.3490659f);
  EXPECT_EQ(az, kPi);
}

TEST(ToViewFrame, AzimuthLiesBetweenMinusHalfPiAndThreeHalfPi) {
  for (float pol : {0.2f, 1.0f, 2.0f, 3.0f}) {
    for (float az : {-3.0f, -1.0f, 0.0f, 1.5f, 2.5f, 4.0f, 6.0f}) {
      float outPol = 0.0f, outAz = 0.0f;
      ToViewFrame(pol, az, 0.4f, 0.9f, outPol, outAz);
      EXPECT_GT(outAz, -kHalfPi);
      EXPECT_LT(outAz, 3.0f * kHalfPi);
      EXPECT_GE(outPol, 0.0f);
      EXPECT_LE(outPol, kPi);
    }
  }
}

TEST(AntipodeAzimuth, AddsPiUnlessThatPassesTwoPi) {
  EXPECT_EQ(AntipodeAzimuth(1.0f), 1.0f + kPi);
  EXPECT_EQ(AntipodeAzimuth(3.5f), 3.5f - kPi);
  EXPECT_EQ(AntipodeAzimuth(kPi), kTwoPi);
}

TEST(PixelToDirection, PublishedCasesAlongZ) {
  const float R = 412.12161f;
  struct Case {
    int x, y;
    float pol, az;
  };
  const Case cases[] = {
      {300, 150, 0.69813174f, 0.0f},
      {150, 0, 0.69813174f, kHalfPi},
      {200, 100, 0.33984536f, -0.7853982f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const Direction d = PixelToDirection(c.x, c.y, R, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(d.pol, c.pol);
    EXPECT_EQ(d.az, c.az);
  }
}

TEST(PixelToDirection, CentreIsTheDirectionOfView) {
  const Direction d = PixelToDirection(150, 150, 412.12161f, 0.7f, 1.3f, 2.0f);
  EXPECT_EQ(d.pol, 0.7f);
  EXPECT_EQ(d.az, 1.3f);
}

TEST(PixelToDirection, PixelOnTheNinetyDegreeCircle) {
  // R = 150 (radius of view 90°): the edge pixel has d = 1 and lies in the plane normal to the pole.
  const Direction d = PixelToDirection(300, 150, 150.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(d.pol, kHalfPi);
  EXPECT_EQ(d.az, 0.0f);
}

TEST(ScreenMelatopes, SixtyDegreesAlongZTurnedHalfAround) {
  const MelatopeSet set = ScreenMelatopes(Radians(60.0f), 0.0f, 0.0f, Radians(180.0f), 412.12161f);
  const float x[] = {39.57233f, 260.42767f, 1688.0586f, -1388.0586f};
  const float y[] = {149.99998f, 150.00002f, 150.00027f, 149.9996f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(set.x[i], x[i]);
    EXPECT_EQ(set.y[i], y[i]);
  }
}

TEST(ScreenMelatopes, WithoutRotationTheAxesChangePlaces) {
  const MelatopeSet turned = ScreenMelatopes(Radians(60.0f), 0.0f, 0.0f, Radians(180.0f), 412.12161f);
  const MelatopeSet plain = ScreenMelatopes(Radians(60.0f), 0.0f, 0.0f, 0.0f, 412.12161f);
  EXPECT_NEAR(plain.x[0], turned.x[1], 1e-3);
  EXPECT_NEAR(plain.x[1], turned.x[0], 1e-3);
  EXPECT_NEAR(plain.x[2], turned.x[3], 1e-1);
  EXPECT_NEAR(plain.x[3], turned.x[2], 1e-1);
  EXPECT_EQ(plain.y[0], 150.0f);
}

TEST(ScreenMelatopes, ZeroOpticAngleAlongZPutsBothAxesOnTheCentre) {
  const MelatopeSet set = ScreenMelatopes(0.0f, 0.0f, 0.0f, Radians(180.0f), 412.12161f);
  EXPECT_EQ(set.x[0], 150.0f);
  EXPECT_EQ(set.y[0], 150.0f);
  EXPECT_EQ(set.x[1], 150.0f);
  EXPECT_EQ(set.y[1], 150.0f);
  // Antipodes of an axis along the pole land about 2.29e7·R from the centre.
  EXPECT_GT(std::fabs(set.x[2] - 150.0f), 1e9f);
}

TEST(ScreenMelatopes, UniaxialNegativeAlongZPutsTheAxesOutsideTheSurface) {
  // 2V = π: the axes lie along ±X, at x ≈ −262.1 and 562.1 for radius 40.
  const MelatopeSet set = ScreenMelatopes(kPi, 0.0f, 0.0f, Radians(180.0f), 412.12161f);
  EXPECT_NEAR(set.x[0], -262.1, 0.1);
  EXPECT_NEAR(set.x[1], 562.1, 0.1);
}

TEST(LocalMelatopes, AxisAlongTheWaveNormalLandsOnTheCentre) {
  const MelatopeSet set = LocalMelatopes(0.0f, 0.0f, 412.12161f, 0.0f);
  EXPECT_EQ(set.x[0], 150.0f);
  EXPECT_EQ(set.y[0], 150.0f);
}

}  // namespace
}  // namespace miravel
