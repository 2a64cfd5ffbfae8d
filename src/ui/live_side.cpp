#include "ui/live_side.h"

#include <algorithm>
#include <cmath>

namespace miravel {

int LiveSide(int fullSide, int smallestSide, int lastSide, double lastMilliseconds, double budgetMilliseconds) {
  if (lastSide <= 0 || !(lastMilliseconds > 0.0)) return fullSide;
  // The time goes with the pixels, the square of the side.
  const double fits = lastSide * std::sqrt(budgetMilliseconds / lastMilliseconds);
  const int floor = std::min(smallestSide, fullSide);
  if (!(fits < fullSide)) return fullSide;
  return std::max(floor, static_cast<int>(fits));
}

}  // namespace miravel
