#pragma once
// Where the colour window goes when it is first shown: right of the view
// window, its frame's left at the view window's frame's right edge and its top
// level with the view window's, moved back into the screen so that its frame
// passes neither the right nor the bottom edge, and never past the left or top
// edge. Every length is an outer frame's, in twips.

namespace miravel {

struct ColourPlace {
  float left, top;
};

ColourPlace PlaceColourWindow(float viewLeft, float viewTop, float viewWidth, float width, float height,
                              float screenWidth, float screenHeight);

}  // namespace miravel
