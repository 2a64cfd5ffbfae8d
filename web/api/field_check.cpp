#include "web/api/field_check.h"

#include <cmath>
#include <optional>

#include "render/colour_ranges.h"
#include "text/conversions.h"

namespace miravel {

namespace {

// The number of a field that must hold one, or why it holds none.
std::optional<double> NumberOf(std::string_view text, FieldProblem& problem) {
  const std::optional<double> number = StrictNumber(text);
  if (!number)
    problem =
        text.find_first_not_of(" \t\n") == std::string_view::npos ? FieldProblem::kEmpty : FieldProblem::kNotANumber;
  return number;
}

}  // namespace

FieldProblem CheckField(Field field, std::string_view text) {
  FieldProblem problem = FieldProblem::kNone;
  const std::optional<double> number = NumberOf(text, problem);
  if (!number) return problem;
  // The figure stores every setting as a single.
  const float value = static_cast<float>(*number);
  if (std::isinf(value)) return FieldProblem::kTooLarge;
  switch (field) {
    case kAlphaField:
    case kBetaField:
    case kGammaField:
      // α = 0 makes tan Vz infinite; no medium has an index at or below 0.
      return value > 0.0f ? FieldProblem::kNone : FieldProblem::kNotPositive;
    case kRadiusField:
      // R = 150 / tan(ρπ/360) divides by zero at 0° and turns over at 180°.
      return value > 0.0f && value < 180.0f ? FieldProblem::kNone : FieldProblem::kRadiusRange;
    default:
      return FieldProblem::kNone;
  }
}

FieldProblem CheckThickness(std::string_view text) {
  FieldProblem problem = FieldProblem::kNone;
  const std::optional<double> number = NumberOf(text, problem);
  if (!number) return problem;
  if (std::isinf(*number)) return FieldProblem::kTooLarge;
  if (*number <= 0.0) return FieldProblem::kNotPositive;
  return *number >= kMinThicknessUm && *number <= kMaxThicknessUm ? FieldProblem::kNone : FieldProblem::kThicknessRange;
}

FieldProblem CheckQuality(std::string_view text) {
  FieldProblem problem = FieldProblem::kNone;
  const std::optional<double> number = NumberOf(text, problem);
  if (!number) return problem;
  return *number >= 1.0 && *number <= 32767.0 ? FieldProblem::kNone : FieldProblem::kQualityRange;
}

}  // namespace miravel
