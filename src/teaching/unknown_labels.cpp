#include "teaching/unknown_labels.h"

#include <algorithm>

namespace miravel {

FigureOverlay UnknownFigureOverlay(const FigureInputs& in, const ColourSettings& colour, int size, double scale) {
  FigureOverlay o = BuildFigureOverlay(in, colour, size, scale, std::string());
  o.caption.clear();
  o.circles.clear();
  o.arcs.clear();
  o.polylines.clear();  // the trace under an objective
  std::erase_if(o.lines, [](const OverlayLine& l) { return l.dashed; });
  return o;
}

}  // namespace miravel
