#include "optics/direction.h"

#include <cmath>

namespace miravel {

DirectionTrig TrigOf(float pol, float az) {
  const double p = pol;
  const double a = az;
  return {std::sin(p), std::cos(p), std::sin(a), std::cos(a)};
}

}  // namespace miravel
