#pragma once
// The interference figure as the microscope shows it in colour: isochromes of
// a section of given thickness under the stereographic projection of the view
// window or under a real objective, in white light or one spectral line,
// between polars at any angle or circular polars, with or without an
// accessory, the indices dispersed where published data exist, and quartz's
// optical activity.

#include <memory>
#include <optional>

#include "optics/interference_colours.h"
#include "optics/objective.h"
#include "render/figure_inputs.h"
#include "render/figure_settings.h"
#include "render/pixel_buffer.h"

namespace miravel {

struct ColourSettings {
  enum Light { White, Sodium, Monochromatic };
  // One accessory slot: the quartz wedge takes the plates' place.
  enum Plate { None, Gypsum, Mica, Wedge };
  double thicknessUm = 30.0;
  Light light = White;
  double wavelengthNm = 550.0;  // the monochromatic light's, kMonochromaticMinNm … kMonochromaticMaxNm
  Plate plate = None;
  double wedgeNm = 0.0;  // the wedge's retardation, 0 … kQuartzWedgeMaxNm
  // The analyser from the polariser (east) towards north, anticlockwise on
  // the screen as the readout measures: 90 crossed, 0 parallel, 0 … 180.
  double analyserDegrees = 90.0;
  bool circular = false;  // quarter-wave plates at ±45° after the polariser and before the analyser
  // None: the stereographic projection and field of the view window.
  std::optional<Objective> objective;
  // Each wavelength with its own indices, for the minerals a published source
  // gives dispersion for (dispersion.h).
  bool dispersion = true;
  bool operator==(const ColourSettings&) const = default;
};

// Parallel polars: the analyser along the polariser.
inline bool ParallelPolars(const ColourSettings& colour) { return colour.analyserDegrees == 0.0; }

// The wavelength of the settings' spectral line, nm: the sodium D line or the
// monochromatic light's. Unused for white light.
double LineWavelengthNm(const ColourSettings& colour);

// The accessory's retardation, nm: 550 (gypsum), 147 (mica), the wedge's, or 0.
double AccessoryRetardationNm(const ColourSettings& colour);

// The analyser's screen angle (Polars::analyserAngle, from x towards y,
// which points down), radians in [0, π].
double AnalyserScreenAngle(const ColourSettings& colour);

// What the light, accessory and polars of the settings make of the spectrum.
InterferenceLight InterferenceLightOf(const ColourSettings& colour);

// The interference table of those settings. Built on first use and kept while
// it is among the last few used, so that a drawing costs only its pixels; safe
// to call from any thread.
std::shared_ptr<const InterferenceTable> ColourTableFor(const ColourSettings& colour);

// The sizes a colour figure is drawn at, pixels a side.
inline constexpr int kMinColourFigureSize = 64;
inline constexpr int kMaxColourFigureSize = 8192;

// The size × size colour figure for the operate window's fields, as read
// for a drawing: the three indices (whatever "Use 2V" says), the radius of
// view, φ, θ and the stage rotation. Every pixel strictly inside the field
// circle and off its black outline is coloured; outside it the surface's
// background shows. A radius that gives no figure leaves the empty white
// field. The projection is the 300 × 300 figure's scaled: pixel (i, j) shows
// the figure's point x = (i + ½)·300/size − ½, y = (j + ½)·300/size − ½, so at
// size 300 the pixels are the figure's own. The size is held to
// kMinColourFigureSize … kMaxColourFigureSize. Under a real objective the
// field's edge is the objective's aperture and the radius of view only decides
// whether there is a figure.
PixelBuffer DrawColourFigure(const FigureInputs& in, const ColourSettings& colour, int size = 300);
// The same, reading the fields first.
PixelBuffer DrawColourFigure(const FigureSettings& fields, const ColourSettings& colour, int size = 300);

// Rows [firstRow, endRow) of that size × size figure as an N-wide picture,
// bit for bit those rows of the whole: bands that several workers draw side
// by side (the web page's, which have no shared memory). The rows are held to
// the figure's.
PixelBuffer DrawColourFigureRows(const FigureInputs& in, const ColourSettings& colour, int size, int firstRow,
                                 int endRow);

// A colour figure drawn at a smaller size shown at `side` (held to the sizes
// above), for a frame that a drawing at full size could not keep up with: the
// field cleared and outlined at that side, as a drawing there clears it, its
// inside the figure enlarged (EnlargedFigure).
PixelBuffer EnlargedColourFigure(const PixelBuffer& figure, int side);

}  // namespace miravel
