// Seeds cross into the C API as JavaScript's numbers: whatever the double,
// each call that takes one reads the whole number the page means, held to
// 0 … 2⁵³, and never converts a double outside an integer's range.
#include "web/api/seed_argument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/webapi/api_state.h"

namespace miravel {
namespace {

constexpr double kTwo53 = 9007199254740992.0;

TEST(SeedArgument, HoldsAnyDoubleToTheSeedsAPageCanType) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    double given;
    std::uint64_t seed;
  } cases[] = {{nan, 0},
               {-inf, 0},
               {-1.0, 0},
               {0.0, 0},
               {7.0, 7},
               {1e6, 1000000},
               {kTwo53, 9007199254740992u},
               {1e30, 9007199254740992u},
               {inf, 9007199254740992u}};
  for (const auto& c : cases) EXPECT_EQ(SeedArgument(c.given), c.seed) << c.given;
}

TEST(SeedArgument, EveryCallTakingASeedReadsAnOutOfRangeOneAsItsNearest) {
  ResetApi();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The worksheet and the exercise: NaN and −5 are seed 0, 10³⁰ is 2⁵³.
  const std::string zero = miravel_worksheet(2, 0.0, 0);
  EXPECT_EQ(std::string(miravel_worksheet(2, nan, 0)), zero);
  EXPECT_EQ(std::string(miravel_worksheet(2, -5.0, 0)), zero);
  EXPECT_EQ(std::string(miravel_worksheet(2, 1e30, 0)), std::string(miravel_worksheet(2, kTwo53, 0)));
  miravel_exercise_seed(nan);
  EXPECT_EQ(miravel_exercise_new(0), 1);
  // The thin section, cut and unknown.
  const auto cut = [](double seed) {
    miravel_section_cut("granite", 7, seed, 30);
    return std::string(miravel_section_overlay(200, 0));
  };
  EXPECT_EQ(cut(-1e300), cut(0.0));
  EXPECT_NE(cut(1e300).find("seed 9007199254740992"), std::string::npos);
  EXPECT_EQ(miravel_section_unknown(nan, 1, 30), 30);
  EXPECT_NE(std::string(miravel_section_overlay(200, 0)).find("\"seed 0\""), std::string::npos);
}

}  // namespace
}  // namespace miravel
