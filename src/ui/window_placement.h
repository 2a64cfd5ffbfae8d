#pragma once
// Where ArrangeWindows puts the three windows: the operate window at the
// screen's left edge, the data window with the view window directly below it
// centred horizontally, the pair centred vertically or at the top edge when
// taller than the screen, and the operate window's top level with the data
// window's unless its bottom would then pass the screen's bottom edge.
// Every length is an outer frame's, in twips, in single precision.

namespace miravel {

struct WindowSizes {
  float form1Height;
  float form2Width, form2Height;
  float form3Width, form3Height;
};

struct WindowPlaces {
  float form1Left, form1Top;
  float form2Left, form2Top;
  float form3Left, form3Top;
};

WindowPlaces PlaceWindows(const WindowSizes& sizes, float screenWidth, float screenHeight);

}  // namespace miravel
