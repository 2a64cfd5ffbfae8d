#include "optics/microscope_polars.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optics/dispersion.h"
#include "optics/jones.h"
#include "optics/spectral_line_colour.h"

namespace miravel {

double MicroscopeTransmission(const Polars& polars, const JonesMatrix& crystal, double accessoryPhase) {
  constexpr double kQuarterWave = std::numbers::pi / 2.0, kEighthTurn = std::numbers::pi / 4.0;
  JonesMatrix J = EllipticRetarder(accessoryPhase, kPlateSlowAngle, 0.0) * crystal;
  if (polars.circular)
    J = EllipticRetarder(kQuarterWave, -kEighthTurn, 0.0) * J * EllipticRetarder(kQuarterWave, kEighthTurn, 0.0);
  // The first column is what light polarised along x becomes.
  const double cosA = std::cos(polars.analyserAngle), sinA = std::sin(polars.analyserAngle);
  return std::norm(cosA * J.xx + sinA * J.yx);
}

std::optional<double> QuartzWedgeRetardationNm(double requestedNm) {
  if (!(requestedNm >= 0.0 && requestedNm <= kQuartzWedgeMaxNm)) return std::nullopt;
  return requestedNm;
}

double QuartzWedgeRetardationAt(double wedgeNm, double lambdaNm) {
  const auto birefringence = [](double lambda) {
    const PrincipalIndices n = *IndicesAt("MenuQuartz", std::clamp(lambda, kMonochromaticMinNm, kMonochromaticMaxNm));
    return n.gamma - n.alpha;
  };
  return wedgeNm * (birefringence(lambdaNm) / birefringence(kSodiumDLineNm));
}

}  // namespace miravel
