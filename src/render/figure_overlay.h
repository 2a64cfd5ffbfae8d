#pragma once
// The labels drawn over the colour figure, as plain primitives: the traces of
// the polars with their angular scale, the accessory plate's slow direction,
// the melatopes, the trace of the optic-axial plane, and a caption. The model
// knows no drawing library: Cairo paints it into pixels and PDF files
// (src/export), an SVG writer turns it into elements, the web page onto a
// canvas.
//
// Coordinates are continuous device coordinates of the N × N figure: device
// pixel (i, j) covers [i, i + 1) × [j, j + 1), x to the right and y down, so
// the figure point x of the 300-system (whose pixel (i, j) sits at
// x = (i + 0.5)·300/N − 0.5) lies at (x + 0.5)·N/300. Widths and text sizes are
// in device pixels too.

#include <string>
#include <vector>

#include "render/colour_figure.h"
#include "render/figure_caption.h"
#include "render/figure_inputs.h"
#include "render/pixel_buffer.h"

namespace miravel {

struct OverlayLine {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  double width = 1.0;
  bool dashed = false;
};

// A circular arc from angle a0 to a1 (radians, from +x towards +y, so
// clockwise on the screen); a0 = 0 and a1 = 2π is the whole circle.
struct OverlayArc {
  double cx = 0.0, cy = 0.0, r = 0.0;
  double a0 = 0.0, a1 = 0.0;
  double width = 1.0;
  bool dashed = false;
};

// Straight segments through the points in turn, dashed as one line.
struct OverlayPolyline {
  std::vector<double> xs, ys;
  double width = 1.0;
  bool dashed = false;
};

// An open circle.
struct OverlayCircle {
  double cx = 0.0, cy = 0.0, r = 0.0;
  double width = 1.0;
};

// A shaft from (x0, y0) to (x1, y1) with a filled head of the given length at
// (x1, y1), and at (x0, y0) as well when doubleHeaded.
struct OverlayArrow {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  double width = 1.0;
  double head = 6.0;
  bool doubleHeaded = false;
};

enum class TextAnchor { Start, Middle, End };  // as SVG's text-anchor

// One line of text in DejaVu Sans: (x, y) is the point on the baseline that the
// anchor names; size is the em size.
struct OverlayText {
  double x = 0.0, y = 0.0;
  TextAnchor anchor = TextAnchor::Start;
  double size = 11.0;
  std::string utf8;
};

// Dark ink with a light halo: every primitive is drawn first in the halo
// colour, haloWidth wider on each side (text stroked), then in the ink, so it
// reads on any interference colour.
struct OverlayInk {
  Pixel ink = Rgb(0x14, 0x14, 0x14);
  Pixel halo = Rgb(0xFA, 0xFA, 0xFA);
  double haloWidth = 1.5;
};

struct FigureOverlay {
  int size = 0;        // N: the figure is N × N device pixels
  double scale = 1.0;  // the label scale the primitives were made at
  OverlayInk ink;
  std::vector<OverlayLine> lines;
  std::vector<OverlayArc> arcs;
  std::vector<OverlayPolyline> polylines;
  std::vector<OverlayCircle> circles;
  std::vector<OverlayArrow> arrows;
  std::vector<OverlayText> texts;
  // The caption, in parts that are joined by " · " and may be broken between
  // parts. It is not drawn on the figure: files put it in a band under the
  // figure (N wide, CaptionBandHeight high), the window beside its status bar.
  std::vector<std::string> caption;
  double captionSize = 11.0;  // em size of the caption text
};

// The filled head of an arrow at its end (x1, y1), or at its start when
// atStart: the tip and the two corners of its base, one head length back along
// the shaft and 0.4 of it to either side. The shaft is drawn to the bases.
struct ArrowHead {
  double tipX, tipY, leftX, leftY, rightX, rightY, baseX, baseY;
};
ArrowHead HeadOf(const OverlayArrow& arrow, bool atStart);

// The dash pattern of dashed lines and arcs: ink and gap lengths in device
// pixels for the overlay's scale.
struct DashPattern {
  double on, off;
};
DashPattern DashesOf(const FigureOverlay& overlay);

// The labels' scale for a figure shown on screen: the device pixel ratio. For
// a file of N pixels: N / 300, so labels keep the proportions of a 300 px
// figure.
double FileLabelScale(int size);

// The labels of the colour figure drawn from these inputs and colour settings
// at N × N device pixels, lines and text scaled by scale:
//   - the polariser's trace E–W labelled "P" and the analyser's labelled "A"
//     at the rim (the Jones model's polariser along screen x, the analyser
//     at its angle from east towards north: N–S when crossed; with parallel
//     polars one E–W line labelled "P ∥ A");
//   - ticks along the cross every 10° of angle from the centre (5° minor),
//     the 10° ones numbered on the southern arm: under the stereographic
//     projection of the angle inside the crystal, at the radii R·tan(ρ/2);
//     under an objective of the ray's angle u in its medium, at the radii
//     n_m·sin u / NA of the field's;
//   - with an accessory in, a double arrow along its slow direction (NE–SW)
//     in the north-east corner, labelled "slow" and AccessoryLabel;
//   - an open circle on every melatope (ColourFigureMelatopes);
//   - for biaxial indices, the optic-axial plane's trace, dashed and clipped
//     to the field: stereographically its great circle projected (a circle
//     through both melatopes, or a line through the centre when the plane
//     holds the direction of view, or the chord where the circle is too large
//     to part from it); under an objective the wave normals of
//     the plane with index β, an ellipse about the centre;
//   - the caption parts of FigureCaption(in, colour, mineralName).
// A radius of view that gives no field leaves only the caption; a direction
// of view or stage angle that is no number (beyond the single range) places
// no melatope and no trace. No primitive ever holds a coordinate that is not
// finite.
FigureOverlay BuildFigureOverlay(const FigureInputs& in, const ColourSettings& colour, int size, double scale,
                                 const std::string& mineralName);

}  // namespace miravel
