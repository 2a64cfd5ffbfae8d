#pragma once
// How the draw_figure fuzz target reads its input bytes:
//
//   byte 0      ticks: bit 0 "Use 2V", bit 1 grey scale, bit 2 a brush of the
//               caller's own is selected into the surface before the drawing
//   bytes 1, 2  ImageQuality, 16-bit two's complement, low byte first
//   bytes 3...  the texts of fields 0 to 7 (alpha, beta, gamma, 2V, radius,
//               phi, theta, rotation), each ended by a 0x00 byte, the last one
//               by the end of the input
//
// Header bytes beyond the end of the input read as 0; fields the input does not
// reach keep their start-up text, and texts after the eighth are ignored. Texts
// may hold any other byte, line feeds and tabs included.

#include <cstddef>
#include <cstdint>

#include "render/figure_settings.h"

namespace miravel::fuzz {

struct FigureInput {
  SettingsValues settings;
  bool ownBrushSelected = false;
};

FigureInput DecodeFigureInput(const std::uint8_t* data, std::size_t size);

}  // namespace miravel::fuzz
