// The angle texts the program writes read back as the very angle.
#include "render/angle_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <string>

#include "optics/single.h"
#include "render/figure_inputs.h"
#include "text/conversions.h"

namespace miravel {
namespace {

TEST(AngleFieldText, ShortAnglesStayShort) {
  struct Case {
    float radians;
    const char* text;
  };
  for (const Case c : {Case{0.0f, "0"}, Case{kHalfPi, "90"}, Case{kPi, "180"}, Case{DegreesToRadians(135.0), "135"},
                       Case{DegreesToRadians(21.5), "21.5"}, Case{DegreesToRadians(359.25), "359.25"}}) {
    EXPECT_EQ(AngleFieldText(c.radians), c.text);
  }
}

TEST(AngleFieldText, EveryAngleReadsBackExactly) {
  std::mt19937 random(20261220);
  std::uniform_real_distribution<float> angle(0.0f, kTwoPi);
  for (int i = 0; i < 5000; ++i) {
    const float radians = angle(random);
    const std::string text = AngleFieldText(radians);
    EXPECT_EQ(DegreesToRadians(Val(text)), radians) << text;
    EXPECT_LE(text.size(), 14u) << text;
  }
}

// The angle of view's text is a field's, which reads a full stop: the same
// text under a comma locale, and never "-0".
TEST(AngleFieldText, FullStopInEveryLocaleAndNoNegativeZero) {
  EXPECT_EQ(AngleFieldText(-0.0f), "0");
  EXPECT_EQ(AngleFieldText(DegreesToRadians(-21.5)), "-21.5");
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale (Debian: locales-all)";
  const std::string text = AngleFieldText(DegreesToRadians(21.5));
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(text, "21.5");
}

}  // namespace
}  // namespace miravel
