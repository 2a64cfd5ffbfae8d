#include "minerals/mineral_names.h"

#include <algorithm>

namespace miravel {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

}  // namespace

std::string WithoutAccessKey(std::string_view caption) {
  std::string text(caption);
  std::erase(text, '&');
  return text;
}

std::string_view TitleName(std::string_view title) { return title.substr(0, title.find("  ")); }

const MineralEntry* FindMineral(std::string_view name) {
  for (const MineralEntry& e : MineralEntries()) {
    const std::string caption = WithoutAccessKey(e.caption);
    if (SameIgnoringCase(name, caption) || SameIgnoringCase(name, FirstWord(caption)) ||
        SameIgnoringCase(name, TitleName(e.title)))
      return &e;
  }
  return nullptr;
}

}  // namespace miravel
