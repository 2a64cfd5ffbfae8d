#include "render/stage_drag.h"

#include <cmath>
#include <numbers>

#include "optics/field_circle.h"
#include "text/conversions.h"

namespace miravel {

namespace {

double AzimuthOf(double x, double y) { return std::atan2(y - kFieldCentreY, x - kFieldCentreX); }

bool AtCentre(double x, double y) { return x == kFieldCentreX && y == kFieldCentreY; }

}  // namespace

StageDrag::StageDrag(int rotation, double x, double y) : start_(rotation), azimuth_(AzimuthOf(x, y)) {}

int StageDrag::MoveTo(double x, double y) {
  if (!AtCentre(x, y)) {
    const double azimuth = AzimuthOf(x, y);
    // The step from the last place, taken the short way round, so that a
    // cursor crossing the azimuth ±180° sweeps on rather than back.
    double step = azimuth - azimuth_;
    if (step > std::numbers::pi) step -= 2.0 * std::numbers::pi;
    if (step < -std::numbers::pi) step += 2.0 * std::numbers::pi;
    // Whole turns change nothing, and dropping them keeps the sum small.
    swept_ = std::fmod(swept_ + step, 2.0 * std::numbers::pi);
    azimuth_ = azimuth;
  }
  int rotation = start_ + CInt(swept_ * 180.0 / std::numbers::pi);
  if (rotation > 360) rotation -= 360;
  if (rotation < 0) rotation += 360;
  return rotation;
}

}  // namespace miravel
