#pragma once
// A worksheet of unknowns laid out on A4 pages: numbered figures, several a
// page, each with its thickness and light printed under it, then the answer
// key. Positions in PDF points (1/72 inch) from the page's top-left corner;
// the PDF writer draws each figure into its square and the texts as they
// stand.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "render/colour_figure.h"
#include "render/figure_overlay.h"
#include "teaching/unknown_mineral.h"

namespace miravel {

// ISO 216 A4, 210 × 297 mm.
inline constexpr double kA4WidthPt = 210.0 / 25.4 * 72.0;
inline constexpr double kA4HeightPt = 297.0 / 25.4 * 72.0;

inline constexpr int kWorksheetColumns = 2, kWorksheetRows = 3;
inline constexpr int kFiguresPerPage = kWorksheetColumns * kWorksheetRows;
inline constexpr int kKeyRowsPerPage = 36;

struct WorksheetFigure {
  std::size_t unknown = 0;              // index into the unknowns laid out
  int number = 0;                       // as printed, from 1
  double x = 0.0, y = 0.0, size = 0.0;  // the figure's square: top-left corner and side
};

struct WorksheetPage {
  bool answerKey = false;
  std::vector<WorksheetFigure> figures;
  std::vector<OverlayText> texts;  // sizes in points
};

struct WorksheetLayout {
  double width = kA4WidthPt, height = kA4HeightPt;
  std::vector<WorksheetPage> pages;
};

// The light, polars, accessory and objective the figures were drawn with, in
// the caption's words: "white light, crossed polars", "sodium light, parallel
// polars, gypsum plate λ 550 nm", "light 500 nm, crossed polars,
// quartz wedge 800 nm, objective NA 0.85", …
std::string LightDescription(const ColourSettings& colour);

// The line of the answer key for unknown number n: "3.  Biaxial (−), 2V
// 34.2°, acute bisectrix: Muscovite", 2V to a tenth of a degree; a generated
// crystal gives its indices; an entry whose title states the other sign than
// its indices (kyanite) ends " · the indices give (+); kyanite is (−)".
// The sign and 2V are those of the indices, which the figure shows.
std::string AnswerKeyLine(int number, const UnknownMineral& unknown);

// The figure pages (kFiguresPerPage each, row by row), then the answer-key
// pages (kKeyRowsPerPage lines each); every page headed with the seed and
// numbered "page i of n". No unknowns, no pages.
WorksheetLayout LayOutWorksheet(std::span<const UnknownMineral> unknowns, const ColourSettings& colour,
                                std::uint64_t seed);

}  // namespace miravel
