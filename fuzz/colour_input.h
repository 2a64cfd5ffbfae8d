#pragma once
// How the colour_figure fuzz target reads its input bytes: every setting of
// the colour window's microscope, the size, the labels, the aim and three
// points for the readout, then the operate window's fields.
//
//   byte 0       bits 0–1 the light: white (0), sodium (1), monochromatic (2, 3);
//                bit 2 circular polars; bit 3 dispersion off; bits 4–5 the
//                accessory: none, gypsum, mica, quartz wedge; bit 6 the labels;
//                bit 7 the 45° position (DiagonalRotation)
//   byte 1       modulo 6 the objective: none (the stereographic projection),
//                dry 0.65, 0.85, 0.95, oil 1.30, or dry of the aperture in
//                bytes 4–5; divided by 6, modulo 6, the look-down preset: none,
//                then LookDown's five in their order
//   byte 2       modulo 27: 0 the index fields as the texts give them, k the
//                k-th catalogue entry's indices written as its menu entry
//                writes them (SetMineralIndices)
//   byte 3       the size: 64 + byte modulo 33 pixels in a spectral line, 64 +
//                byte modulo 9 in white light. Small on purpose: a white-light
//                pixel sums the spectrum, each pixel of a dispersed one at nine
//                nodes, and under the sanitizers and the coverage counters a
//                300-pixel figure takes over a second; at 64 to 96 pixels every
//                input stays well under 50 ms, so the target does its 20
//                executions a second and more
//   bytes 4–5    the dry aperture: 0.1 + 0.85·v/65535 (any in kDryApertureMin …
//                kDryApertureMax)
//   bytes 6–7    the analyser: ((v + 18000) mod 36001)/200 degrees, 0 … 180 in
//                steps of 0.005° (so 0, parallel, and 90, crossed, exactly)
//   bytes 8–9    the monochromatic wavelength: 400 + 300·v/65535 nm
//   bytes 10–11  the wedge's retardation: 2240·v/65535 nm
//   bytes 12–19  the thickness in micrometres: the bits of a double, low byte
//                first, exclusive-or those of 30, so any double at all (0,
//                negative, subnormal, huge, infinite or NaN) and 30 from zeros
//   bytes 20–25  three points for the readout, x then y, each byte·300/255 in
//                the 300-system: inside the field, on its edge and outside
//   bytes 26...  the figure input of figure_input.h (ticks, quality, the eight
//                field texts), of which the colour figure reads the texts only
//
// 16-bit values v are low byte first. Bytes beyond the end of the input read
// as 0, so the empty input is the start-up state: quartz, 30 µm, white light
// with dispersion and optical activity, crossed polars, the view window's
// projection, at 64 pixels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "figure_input.h"
#include "optics/look_down.h"
#include "render/colour_figure.h"

namespace miravel::fuzz {

struct ReadoutPoint {
  double x = 0.0, y = 0.0;
};

struct ColourInput {
  ColourSettings colour;
  FigureInput figure;
  int size = kMinColourFigureSize;
  bool labels = false;
  std::optional<LookDown> lookDown;
  bool diagonal = false;
  std::array<ReadoutPoint, 3> readout;
};

ColourInput DecodeColourInput(const std::uint8_t* data, std::size_t size);

}  // namespace miravel::fuzz
