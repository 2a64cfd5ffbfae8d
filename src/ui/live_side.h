#pragma once
// How large the frames of a drag on the colour figure are drawn: at the
// window's full side while a drawing fits a frame, and otherwise at the side
// whose pixels fit, going by the time per pixel the last drawing took (a
// figure's time grows with its pixels), so that the figure keeps following the
// cursor. The frames are then shown enlarged to the window's side.

namespace miravel {

// The time a frame's figure may take, leaving room within a 60 Hz frame for
// its labels and its painting.
inline constexpr double kLiveFrameBudgetMs = 10.0;

// fullSide: the window's side; smallestSide: the side below which a frame is
// never drawn (the window's smallest square); lastSide and lastMilliseconds:
// the last drawing's side and time, 0 before the first.
int LiveSide(int fullSide, int smallestSide, int lastSide, double lastMilliseconds,
             double budgetMilliseconds = kLiveFrameBudgetMs);

}  // namespace miravel
