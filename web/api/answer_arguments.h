#pragma once
// An exercise's answer as the page passes it: each question the enum's
// value, or −1 (any value out of range) for a question left open, and the 2V
// in degrees, not a number when open.

#include <cmath>
#include <optional>

#include "teaching/exercise_answer.h"

namespace miravel {

template <typename E>
std::optional<E> ChosenAnswer(int value, E last) {
  if (value < 0 || value > static_cast<int>(last)) return std::nullopt;
  return static_cast<E>(value);
}

inline ExerciseAnswer AnswerOf(int kind, int sign, double twoVDegrees, int section) {
  ExerciseAnswer answer;
  answer.kind = ChosenAnswer(kind, OpticKind::Biaxial);
  answer.sign = ChosenAnswer(sign, OpticSign::Negative);
  if (std::isfinite(twoVDegrees)) answer.twoVDegrees = twoVDegrees;
  answer.section = ChosenAnswer(section, SectionKind::OffCentre);
  return answer;
}

}  // namespace miravel
