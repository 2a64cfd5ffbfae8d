#pragma once
// A square figure shown at a larger side, for the frames of a drag that a
// full-size drawing could not keep up with: each pixel of the larger figure
// takes the bilinear mean of the four pixels around its point, pixel (i, j) of
// an N-pixel figure standing for the figure point ((i + ½)·300/N − ½, …), so
// both sides show the field in the same place.

#include "render/pixel_buffer.h"

namespace miravel {

// figure: square, at least 1 × 1. side: the side wanted; the figure itself
// when it has that side already.
PixelBuffer EnlargedFigure(const PixelBuffer& figure, int side);

}  // namespace miravel
