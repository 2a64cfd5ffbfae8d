#include "section/unknown_section.h"

#include <map>

#include "minerals/catalogue.h"
#include "minerals/mineral_names.h"
#include "teaching/seeded_draw.h"

namespace miravel {

SectionSource UnknownSectionSource(std::uint64_t seed, int number) {
  // The n-th draw of the seed's sequence: rocks and minerals alike.
  SeededDraw draw(seed);
  const std::size_t rocks = Rocks().size(), minerals = MineralEntries().size();
  std::uint64_t pick = 0;
  for (int i = 0; i < number; ++i) pick = draw.Below(rocks + minerals);
  if (pick < rocks) return SectionSourceOf(Rocks()[pick].name);
  return SectionSourceOf(TitleName(MineralEntries()[pick - rocks].title));
}

std::uint64_t UnknownSectionSeed(std::uint64_t seed, int number) {
  return seed * 1000 + static_cast<std::uint64_t>(number);
}

std::string RevealedSection(const ThinSection& section) {
  std::map<std::string, int> count;
  for (const Grain& g : section.grains) ++count[std::string(TitleName(g.mineral->title))];
  std::string text = section.source.title + " \u2014 ";
  bool first = true;
  for (const auto& [name, n] : count) {
    if (!first) text += ", ";
    first = false;
    text += name + " " + std::to_string(n);
  }
  return text;
}

}  // namespace miravel
