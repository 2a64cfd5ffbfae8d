#pragma once
// What a user may put into a field or answer to the image-quality dialog.

#include <QString>

#include "monkey_dice.h"

namespace miravel {

// Numbers of every size and form, exponents beyond a single's range, negative
// zero, "nan" and "inf", malformed numbers, very long digit strings, blanks,
// tabs, line feeds, non-ASCII text and nothing at all.
QString RandomFieldText(Dice& dice);

// Mostly a quality of 2 to 10, as the prompt advises; now and then 1 (the
// finest and by far the slowest drawing), 0, negative, beyond 16 bits,
// decimals, garbage, or nothing (Cancel).
QString RandomQualityAnswer(Dice& dice);

// A thickness in micrometres: about half the time one a user means (with or
// without "um"), otherwise the edges of the valid range (0, negative, beyond a
// double, the smallest and largest doubles, "nan", "inf") or any field text.
QString RandomThicknessAnswer(Dice& dice);

}  // namespace miravel
