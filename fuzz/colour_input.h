#pragma once
// How the colour_figure fuzz target reads its input bytes:
//
//   byte 0      bit 0 sodium light (white otherwise), bit 1 parallel polars
//               (crossed otherwise), bits 2 to 7 the plate: their value
//               modulo 3 (none, gypsum, mica)
//   bytes 1..8  the thickness in micrometres: the bits of a double, low byte
//               first, so any double at all: 0, negative, subnormal, huge,
//               infinite or NaN
//   bytes 9...  the figure input of figure_input.h (ticks, quality, the eight
//               field texts), of which the colour figure reads the texts only
//
// Bytes beyond the end of the input read as 0.

#include <cstddef>
#include <cstdint>

#include "figure_input.h"
#include "render/colour_figure.h"

namespace miravel::fuzz {

struct ColourInput {
  ColourSettings colour;
  FigureInput figure;
};

ColourInput DecodeColourInput(const std::uint8_t* data, std::size_t size);

}  // namespace miravel::fuzz
