// The direction found at a pixel, projected the way the melatopes are
// projected, must land back on that pixel: the shaded figure samples the
// birefringence of the wave normal that the figure shows there.
#include <gtest/gtest.h>

#include <cmath>

#include "optics/optic_angle.h"
#include "optics/single.h"
#include "optics/vibration.h"
#include "optics/view_geometry.h"

namespace miravel {
namespace {

float Radians(float degrees) { return Single(double{degrees} * kPi / 180.0).f(); }

// Projects a crystal direction onto the screen like ScreenMelatopes does.
void Project(Direction d, float theta, float phi, float psi, float R, double& x, double& y) {
  float pol = 0.0f, az = 0.0f;
  ToViewFrame(d.pol, d.az, theta, phi, pol, az);
  const double q = double{az} + psi;
  const double r = std::tan(pol / 2.0) * R;
  x = std::cos(q) * r + 150.0;
  y = std::sin(q) * r + 150.0;
}

struct Pose {
  float thetaDeg, phiDeg, psiDeg;
};

class PixelRoundTrip : public testing::TestWithParam<Pose> {};

TEST_P(PixelRoundTrip, DirectionProjectsBackOntoItsPixel) {
  const Pose p = GetParam();
  const float theta = Radians(p.thetaDeg), phi = Radians(p.phiDeg), psi = Radians(p.psiDeg);
  const float R = FieldScale(40.0f);
  for (int y = 10; y <= 290; y += 40) {
    for (int x = 10; x <= 290; x += 40) {
      if ((x - 150) * (x - 150) + (y - 150) * (y - 150) >= 22500 || (x == 150 && y == 150)) continue;
      Direction d = PixelToDirection(x, y, R, theta, phi, psi);
      double px = 0.0, py = 0.0;
      Project(d, theta, phi, psi, R, px, py);
      // A returned pair may stand for the direction half-turned about Z; that
      // one lands on the pixel instead.
      double qx = 0.0, qy = 0.0;
      Project({d.pol, d.az + kPi}, theta, phi, psi, R, qx, qy);
      const double err = std::min(std::hypot(px - x, py - y), std::hypot(qx - x, qy - y));
      EXPECT_LT(err, 0.01) << "pixel " << x << "," << y;
    }
  }
}

TEST_P(PixelRoundTrip, BirefringenceVanishesAtTheMelatopes) {
  const Pose p = GetParam();
  const float theta = Radians(p.thetaDeg), phi = Radians(p.phiDeg), psi = Radians(p.psiDeg);
  const float alpha = 1.651f, beta = 1.67f, gamma = 1.69f;  // olivine, 2V near 90°
  const float twoV = Single(2.0 * std::atan(double{TanVz(alpha, beta, gamma)})).f();
  const float R = FieldScale(60.0f);
  const MelatopeSet screen = ScreenMelatopes(twoV, theta, phi, psi, R);
  int checked = 0;
  for (int i = 0; i < 2; ++i) {
    const double mx = screen.x[i], my = screen.y[i];
    if ((mx - 150) * (mx - 150) + (my - 150) * (my - 150) > 140.0 * 140.0) continue;
    const int x = static_cast<int>(std::lround(mx)), y = static_cast<int>(std::lround(my));
    const Direction d = PixelToDirection(x, y, R, theta, phi, psi);
    const float s = VibrationSlope(150, 150, LocalMelatopes(d.pol, d.az, R, twoV));
    float A = 0.0f, B = 0.0f, C = 0.0f;
    SectionCoefficients(alpha, beta, gamma, d.pol, d.az, A, B, C);
    // Half a pixel off the melatope at R = 260 is about 0.1°, where the
    // birefringence is a few 1e-5; the full birefringence is 0.039.
    EXPECT_LT(SectionBirefringence(A, B, C, s), 2e-4f) << "axis " << i;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no melatope inside the field for this pose";
}

INSTANTIATE_TEST_SUITE_P(Poses, PixelRoundTrip,
                         testing::Values(Pose{0, 0, 0}, Pose{0, 0, 180}, Pose{0, 0, 37}, Pose{20, 0, 0},
                                         Pose{20, 30, 0}, Pose{15, 60, 225}, Pose{30, 120, 300}, Pose{10, -45, 90}));

}  // namespace
}  // namespace miravel
