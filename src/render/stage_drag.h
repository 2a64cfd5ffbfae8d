#pragma once
// Turning the stage by dragging on the figure: the stage turns by the angle
// the cursor sweeps about the field centre, so that the figure follows the
// cursor. The stage rotation ψ turns the figure by +ψ in screen terms (x to
// the right, y downwards: clockwise as seen), the sense in which the cursor's
// azimuth atan2(dy, dx) grows.

namespace miravel {

class StageDrag {
 public:
  // The drag begins with the stage at `rotation` degrees and the cursor at
  // (x, y), both in the figure's 300 × 300 coordinates.
  StageDrag(int rotation, double x, double y);

  // The rotation for the cursor now at (x, y): the start plus the angle swept
  // so far, turns included, in whole degrees brought into 0 to 360. At the
  // centre itself the cursor has no azimuth and the rotation stays.
  int MoveTo(double x, double y);

 private:
  int start_;
  double azimuth_;      // radians, where the cursor was last
  double swept_ = 0.0;  // radians
};

}  // namespace miravel
