#pragma once
// Figure inputs for a view given directly: three indices, the direction of
// view and stage rotation in radians, and the radius of view in degrees.

#include "optics/optic_angle.h"
#include "optics/view_geometry.h"
#include "render/figure_inputs.h"

namespace miravel {

inline FigureInputs Inputs(float alpha, float beta, float gamma, float theta, float phi, float psi,
                           float radiusDeg = 40.0f) {
  FigureInputs in;
  in.alpha = alpha;
  in.beta = beta;
  in.gamma = gamma;
  in.indicesTwoV = OpticAngle(alpha, beta, gamma);
  in.theta = theta;
  in.phi = phi;
  in.psi = psi;
  in.R = FieldScale(radiusDeg);
  return in;
}

}  // namespace miravel
