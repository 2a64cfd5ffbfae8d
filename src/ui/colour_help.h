#pragma once
// The colour window's short help ("&Help" ▸ "Colour window &help", F1): what
// each menu does, the conventions the figure is drawn by, and where its data
// and formulas come from.

#include <QString>

namespace miravel {

QString ColourWindowHelpText();

}  // namespace miravel
