#include "minerals/title_sign.h"

#include <string_view>

#include "minerals/mineral_by_indices.h"
#include "minerals/mineral_names.h"
#include "optics/look_down.h"
#include "optics/optic_angle.h"

namespace miravel {

namespace {

std::string SignWord(char sign) { return sign == '+' ? "(+)" : "(−)"; }

}  // namespace

char TitleSign(const MineralEntry& entry) {
  // The title ends "( Kind , sign )".
  const std::string_view title = entry.title;
  const std::size_t comma = title.rfind(',');
  const std::size_t close = title.rfind(')');
  if (comma == std::string_view::npos || close == std::string_view::npos || close < comma) return 0;
  std::string_view sign = title.substr(comma + 1, close - comma - 1);
  while (!sign.empty() && sign.front() == ' ') sign.remove_prefix(1);
  while (!sign.empty() && sign.back() == ' ') sign.remove_suffix(1);
  return sign == "+" ? '+' : sign == "-" ? '-' : 0;
}

char IndicesSign(const MineralEntry& entry) {
  const float a = entry.alpha, b = entry.beta, g = entry.gamma;
  if (!AimableIndices(a, b, g)) return 0;
  if (UniaxialIndices(a, b, g)) return a == b ? '+' : '-';
  return TanVz(a, b, g) <= 1.0f ? '+' : '-';
}

std::string SignDisagreementNote(const MineralEntry& entry) {
  const char stated = TitleSign(entry), drawn = IndicesSign(entry);
  if (stated == 0 || drawn == 0 || stated == drawn) return {};
  std::string name(TitleName(entry.title));
  // A common noun inside the sentence.
  if (name.size() > 1 && name[0] >= 'A' && name[0] <= 'Z' && name[1] >= 'a' && name[1] <= 'z')
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return "the indices give " + SignWord(drawn) + "; " + name + " is " + SignWord(stated);
}

std::string SignDisagreementNoteFor(float alpha, float beta, float gamma) {
  const MineralEntry* entry = FindMineralByIndices(alpha, beta, gamma);
  return entry ? SignDisagreementNote(*entry) : std::string();
}

}  // namespace miravel
