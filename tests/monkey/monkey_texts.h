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

}  // namespace miravel
