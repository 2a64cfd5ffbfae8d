#include "optics/optic_angle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/single.h"

namespace miravel {
namespace {

struct AngleCase {
  float alpha, beta, gamma;
  float tanVz, vzDegrees;
};

TEST(OpticAngle, PrincipalIndicesGiveThePublishedAngles) {
  const AngleCase cases[] = {
      {1.544f, 1.544f, 1.553f, 0.0f, 0.0f},              // quartz: α = β, axes along Z
      {1.486f, 1.658f, 1.658f, 3.4e38f, 90.0f},          // calcite: β = γ
      {1.715f, 1.722f, 1.73f, 0.94154048f, 43.275352f},  // kyanite
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.alpha);
    EXPECT_EQ(TanVz(c.alpha, c.beta, c.gamma), c.tanVz);
    EXPECT_EQ(VzDegrees(c.alpha, c.beta, c.gamma), c.vzDegrees);
  }
}

TEST(OpticAngle, BetaEqualGammaIgnoresAlpha) {
  EXPECT_EQ(TanVz(0.0f, 1.6f, 1.6f), 3.4e38f);
  EXPECT_EQ(VzDegrees(0.0f, 1.6f, 1.6f), 90.0f);
}

TEST(OpticAngle, RendererOpticAngleInRadians) {
  // The renderer takes 2V = 2·arctan(tan Vz), stored single.
  const auto twoV = [](float a, float b, float g) { return Single(2.0 * std::atan(double{TanVz(a, b, g)})).f(); };
  EXPECT_EQ(twoV(1.715f, 1.722f, 1.73f), 1.5105948f);
  EXPECT_EQ(twoV(1.486f, 1.658f, 1.658f), kPi);
  EXPECT_EQ(twoV(1.544f, 1.544f, 1.553f), 0.0f);
}

TEST(OpticAngle, OutsideTheDomainGivesNaNNotACrash) {
  // β outside [α, γ] takes the square root of a negative number; α = 0 divides by zero.
  EXPECT_TRUE(std::isnan(TanVz(1.6f, 1.5f, 1.7f)));
  EXPECT_TRUE(std::isnan(VzDegrees(1.6f, 1.5f, 1.7f)));
  EXPECT_TRUE(std::isinf(TanVz(0.0f, 1.5f, 1.7f)));
  EXPECT_EQ(VzDegrees(0.0f, 1.5f, 1.7f), 90.0f);
}

}  // namespace
}  // namespace miravel
