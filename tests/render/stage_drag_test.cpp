// Turning the stage by a drag: the angle the cursor sweeps about the field
// centre, whole degrees, turns included, kept within the scroll bar's 0 to 360.
#include "render/stage_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace miravel {
namespace {

// A point at `degrees` of screen azimuth (x right, y down) and 100 pixels from
// the centre (150, 150).
struct Point {
  double x, y;
};
Point At(double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {150.0 + 100.0 * std::cos(a), 150.0 + 100.0 * std::sin(a)};
}

struct DragCase {
  const char* what;
  int start;
  std::vector<double> azimuths;  // the press, then each move
  int rotation;                  // after the last move
};

const DragCase kCases[] = {
    {"a quarter turn clockwise on the screen adds 90", 180, {0, 45, 90}, 270},
    {"anticlockwise takes away", 180, {0, -30, -60}, 120},
    {"past 360 comes round to the start", 350, {10, 20, 30}, 10},
    {"below 0 comes round to 360", 5, {0, -10, -20}, 345},
    {"crossing the azimuth 180 sweeps on", 0, {150, 170, 190, 210}, 60},
    {"a whole turn and a half", 100, {0, 90, 180, 270, 0, 90, 180}, 280},
    {"back where it began", 200, {30, 80, 30}, 200},
    {"less than half a degree rounds down", 10, {0, 0.4}, 10},
    {"more than half a degree rounds up", 10, {0, 0.6}, 11},
    {"360 stays 360 without a move", 360, {45}, 360},
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class StageDragCase : public testing::TestWithParam<DragCase> {};

TEST_P(StageDragCase, TurnsTheStageByTheSweptAngle) {
  const DragCase& c = GetParam();
  const Point press = At(c.azimuths.front());
  StageDrag drag(c.start, press.x, press.y);
  int rotation = c.start;
  for (std::size_t i = 0; i < c.azimuths.size(); ++i) {
    const Point p = At(c.azimuths[i]);
    rotation = drag.MoveTo(p.x, p.y);
    EXPECT_GE(rotation, 0);
    EXPECT_LE(rotation, 360);
  }
  EXPECT_EQ(rotation, c.rotation) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Drags, StageDragCase, testing::ValuesIn(kCases));

TEST(StageDrag, TheCentreHasNoAzimuthAndKeepsTheRotation) {
  StageDrag drag(90, 250.0, 150.0);
  EXPECT_EQ(drag.MoveTo(150.0, 250.0), 180);
  EXPECT_EQ(drag.MoveTo(150.0, 150.0), 180) << "at the centre";
  EXPECT_EQ(drag.MoveTo(50.0, 150.0), 270) << "on from where the cursor was before the centre";
}

}  // namespace
}  // namespace miravel
