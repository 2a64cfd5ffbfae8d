#pragma once
// A saved figure shows the field on white paper: the window's grey around the
// field circle belongs to the window, not to the figure, and would print as a
// grey square round a PNG, SVG or PDF on a page or a slide.

#include "render/pixel_buffer.h"

namespace miravel {

// Every pixel of the background colour reachable from the picture's edge
// without crossing another colour turns white. The field's black outline is
// closed, so the inside of the field keeps every pixel as drawn, whatever
// colour it has.
void WhitenSurround(PixelBuffer& picture, Pixel background);

}  // namespace miravel
