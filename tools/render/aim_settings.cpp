#include "tools/render/aim_settings.h"

#include <cmath>

#include "render/angle_text.h"
#include "render/figure_inputs.h"

namespace miravel {

std::string AimSettings(SettingsValues& settings, std::optional<LookDown> lookDown, bool diagonal) {
  SettingsValues aimed = settings;
  const FigureInputs in = ReadFigureInputs(aimed);
  if (!AimableIndices(in.alpha, in.beta, in.gamma))
    return "the indices allow no aim: they need alpha <= beta <= gamma, above 0 and not all equal";
  if (lookDown) {
    const std::optional<ViewAngles> view = LookDownDirection(*lookDown, in.alpha, in.beta, in.gamma);
    if (!view) return "option --look-down second-axis needs biaxial indices";
    if (!std::isfinite(view->theta) || !std::isfinite(view->phi))
      return "option --look-down finds no direction for these indices";
    aimed.text[kThetaField] = AngleFieldText(view->theta);
    aimed.text[kPhiField] = AngleFieldText(view->phi);
  }
  if (diagonal) {
    const FigureInputs view = ReadFigureInputs(aimed);
    // θ or φ beyond single precision in radians (about 1.9e40°) reads as
    // infinite: no direction of view.
    if (!std::isfinite(view.theta) || !std::isfinite(view.phi))
      return "option --diagonal needs theta and phi below about 1.9e40 degrees (single precision), not theta " +
             aimed.text[kThetaField] + " phi " + aimed.text[kPhiField];
    const std::optional<float> psi = DiagonalRotation(view.alpha, view.beta, view.gamma, view.theta, view.phi);
    if (psi && !std::isfinite(*psi)) return "option --diagonal finds no 45° position for this direction of view";
    if (!psi) return "option --diagonal has no trace to turn: the view lies along the optic axis";
    aimed.text[kRotationField] = AngleFieldText(*psi);
  }
  settings = aimed;
  return {};
}

std::string AimSummary(const SettingsValues& settings) {
  return " phi=" + settings.text[kPhiField] + " theta=" + settings.text[kThetaField] +
         " rotation=" + settings.text[kRotationField];
}

}  // namespace miravel
