// The side a drag's frame is drawn at: full while a drawing fits the frame's
// budget, else the side whose pixels fit it at the last drawing's time per
// pixel, between the smallest square and the full one.
#include "ui/live_side.h"

#include <gtest/gtest.h>

#include <cmath>

namespace miravel {
namespace {

struct SideCase {
  const char* what;
  int full, smallest, lastSide;
  double lastMs;
  int side;
};

TEST(LiveSide, FitsTheFrameBudgetBetweenTheSmallestAndTheFullSide) {
  // A 1000-pixel drawing of 40 ms: 4e-5 ms a pixel, so 10 ms buy √(10/4e-5) = 500 pixels a side.
  const SideCase cases[] = {
      {"before any drawing", 1000, 300, 0, 0.0, 1000},
      {"a drawing that fits", 1000, 300, 1000, 9.5, 1000},
      {"four times the budget: half the side", 1000, 300, 1000, 40.0, 500},
      {"learnt from a smaller frame", 1000, 300, 500, 10.0, 500},
      {"a frame that had room to spare grows again", 1000, 300, 500, 2.5, 1000},
      {"never below the smallest square", 1000, 300, 1000, 400.0, 300},
      {"a window at its smallest stays whole", 300, 300, 300, 50.0, 300},
      {"a smallest square larger than the window", 250, 300, 250, 90.0, 250},
      {"a clock that did not move", 1000, 300, 1000, 0.0, 1000},
  };
  for (const SideCase& c : cases) EXPECT_EQ(LiveSide(c.full, c.smallest, c.lastSide, c.lastMs), c.side) << c.what;
}

// The side found makes the drawing fit: its pixels at the last time per pixel
// take no more than the budget, and one pixel more a side would not.
TEST(LiveSide, TheSideFoundIsTheLargestThatFits) {
  for (double ms : {12.0, 17.0, 33.0, 80.0, 183.0}) {
    const int side = LiveSide(1000, 64, 1000, ms);
    const double perPixel = ms / 1e6;
    EXPECT_LE(perPixel * side * side, kLiveFrameBudgetMs) << ms;
    EXPECT_GT(perPixel * (side + 1) * (side + 1), kLiveFrameBudgetMs) << ms;
  }
}

}  // namespace
}  // namespace miravel
