#include "teaching/score_text.h"

#include <cmath>

#include "teaching/worksheet_layout.h"

namespace miravel {

namespace {

std::string VerdictLine(const char* question, Verdict v) {
  if (v == Verdict::NotAsked) return {};
  return std::string(question) + (v == Verdict::Right ? ": right\n" : ": wrong\n");
}

}  // namespace

std::string ScoreText(const ExerciseScore& s, int number, const UnknownMineral& unknown) {
  std::string text = VerdictLine("Uniaxial or biaxial", s.kind) + VerdictLine("Optic sign", s.sign);
  if (s.twoV != Verdict::NotAsked) {
    text += "2V (within " + std::to_string(std::lround(s.twoVToleranceDegrees)) + "\u00B0): ";
    text += s.twoV == Verdict::Right ? "right\n" : "wrong\n";
  }
  text += VerdictLine("Section", s.section);
  text += std::to_string(s.right) + " of " + std::to_string(s.asked) + " right.\n\n";
  return text + AnswerKeyLine(number, unknown);
}

}  // namespace miravel
