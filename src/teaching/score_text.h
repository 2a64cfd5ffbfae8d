#pragma once
// The text an answer box shows once an unknown's answer is judged.

#include <string>

#include "teaching/exercise_answer.h"
#include "teaching/unknown_mineral.h"

namespace miravel {

// Each question asked, right or wrong, the count right of those asked, and
// the unknown's line of the answer key (AnswerKeyLine): "Optic sign: right\n
// 2V (within 5°): wrong\n1 of 2 right.\n\n3.  Biaxial (−), 2V 41.2°, …".
std::string ScoreText(const ExerciseScore& score, int number, const UnknownMineral& unknown);

}  // namespace miravel
