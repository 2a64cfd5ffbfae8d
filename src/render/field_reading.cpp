#include "render/field_reading.h"

#include <cmath>

#include "optics/single.h"
#include "optics/view_geometry.h"
#include "text/conversions.h"

namespace miravel {

float DegreesToRadians(double degrees) { return Single(degrees * kPi / 180.0).f(); }

std::optional<float> FieldScaleOf(const std::string& radiusText) {
  const std::optional<double> radius = StrictNumber(radiusText);
  if (!radius) return std::nullopt;
  const Single rho = *radius;
  if (!std::isfinite(rho.f()) || rho == 0.0 || std::fabs(rho.f()) >= 180.0f) return std::nullopt;
  const float R = FieldScale(rho.f());
  if (!std::isfinite(R) || R == 0.0f) return std::nullopt;
  return R;
}

}  // namespace miravel
