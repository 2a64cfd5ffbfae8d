#include "ui/colour_placement.h"

#include <algorithm>

namespace miravel {

ColourPlace PlaceColourWindow(float viewLeft, float viewTop, float viewWidth, float width, float height,
                              float screenWidth, float screenHeight) {
  // The left and top edges win over the right and bottom on a screen too small.
  const float left = std::max(0.0f, std::min(viewLeft + viewWidth, screenWidth - width));
  const float top = std::max(0.0f, std::min(viewTop, screenHeight - height));
  return {left, top};
}

}  // namespace miravel
