#pragma once
// The headless renderer's text output.

#include <string>

#include "render/draw_figure.h"

namespace miravel {

// inside=… painted=… brushes=k:count,…|- melatopes=x,y;x,y;x,y;x,y dots=…
std::string SummaryLine(const FigureReport& report);

// One "x y k" line per grid point inside the field.
std::string GridLines(const FigureReport& report);

}  // namespace miravel
