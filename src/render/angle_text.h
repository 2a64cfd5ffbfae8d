#pragma once
// Angles written into the operate window's degree fields by the program
// itself (a look-down preset, a drag on the figure).

#include <string>

namespace miravel {

// The decimal text in degrees with the fewest decimals (up to 9) that the
// figure reads back (Val, then DegreesToRadians) as exactly the given angle in
// radians: whole and short values stay short ("90", "135", "21.5"), with a
// full stop whatever the C locale, and zero is "0", never "-0".
std::string AngleFieldText(float radians);

}  // namespace miravel
