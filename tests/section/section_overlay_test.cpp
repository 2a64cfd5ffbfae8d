// The thin section's caption and scale label, as files and the web page show
// them.

#include "section/section_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "minerals/mineral_names.h"
#include "section/rocks.h"
#include "section/section_picture.h"
#include "section/unknown_section.h"

namespace miravel {
namespace {

TEST(SectionOverlay, TheCaptionNamesTheSectionAndItsLight) {
  const ThinSection granite = CutSection(SectionSourceOf("granite"), 7, 40);
  const ThinSection one = CutSection(SectionSourceOf("kyanite"), 2, 1);
  SectionLight gypsum;
  gypsum.colour.plate = ColourSettings::Gypsum;
  SectionLight parallel;
  parallel.colour.analyserDegrees = 0.0;
  parallel.colour.thicknessUm = 45.0;
  SectionLight out = gypsum;
  out.analyserIn = false;
  struct Case {
    const ThinSection* section;
    const SectionLight* light;
    std::vector<std::string> caption;
  };
  const Case cases[] = {
      {&granite,
       &gypsum,
       {"Granite", granite.source.source, "seed 7", "40 grains", "t = 30 \u00B5m", "stage 12\u00B0", "white light",
        "crossed polars", "gypsum \u03BB 550 nm"}},
      {&one,
       &parallel,
       {"Kyanite", "seed 2", "1 grain", "t = 45 \u00B5m", "stage 12\u00B0", "white light", "parallel polars"}},
      // Plane-polarised light: no polars, no plate, and no colours to invent.
      {&granite,
       &out,
       {"Granite", granite.source.source, "seed 7", "40 grains", "t = 30 \u00B5m", "stage 12\u00B0", "white light",
        kNoAbsorptionData}},
  };
  for (const Case& c : cases) EXPECT_EQ(SectionOverlay(*c.section, *c.light, 12, 600).caption, c.caption);
}

TEST(SectionOverlay, AnUnknownIsNamedByItsNumberUntilRevealed) {
  const ThinSection unknown = CutSection(UnknownSectionSource(41, 3), UnknownSectionSeed(41, 3), 30);
  SectionExercise exercise{3, 41, false};
  const std::vector<std::string> hidden = SectionOverlay(unknown, SectionLight{}, 0, 600, &exercise).caption;
  const std::vector<std::string> start{"Unknown section 3", "seed 41", "30 grains"};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), hidden.begin()));
  for (const std::string& part : hidden) {
    EXPECT_EQ(part.find(unknown.source.title), std::string::npos) << part;
    for (const SectionSource::Share& share : unknown.source.shares)
      EXPECT_EQ(part.find(TitleName(share.mineral->title)), std::string::npos) << part;
  }
  // Revealed: the same parts, and last what the section is and holds.
  exercise.revealed = true;
  std::vector<std::string> shown = SectionOverlay(unknown, SectionLight{}, 0, 600, &exercise).caption;
  ASSERT_EQ(shown.size(), hidden.size() + 1);
  EXPECT_TRUE(std::equal(hidden.begin(), hidden.end(), shown.begin()));
  EXPECT_EQ(shown.back(), "revealed: " + RevealedSection(unknown));
}

TEST(SectionOverlay, TheRevealCountsEachMineralsGrains) {
  ThinSection s = CutSection(SectionSourceOf("granite"), 5, 200);
  std::map<std::string, int> count;
  for (const Grain& g : s.grains) ++count[std::string(TitleName(g.mineral->title))];
  std::string expected = "Granite \u2014 ";
  for (auto it = count.begin(); it != count.end(); ++it)
    expected += (it == count.begin() ? "" : ", ") + it->first + " " + std::to_string(it->second);
  EXPECT_EQ(RevealedSection(s), expected);
  EXPECT_GE(count.size(), 3u);
}

TEST(SectionOverlay, TheScaleBarsLengthStandsCentredAboveIt) {
  const ThinSection marble = CutSection(SectionSourceOf("marble"), 1, 10);
  for (const int size : {300, 600, 1200}) {
    const FigureOverlay o = SectionOverlay(marble, SectionLight{}, 0, size);
    const ScaleBar bar = ScaleBarOf(size);
    ASSERT_EQ(o.texts.size(), 1u);
    EXPECT_EQ(o.texts[0].utf8, "500 \u00B5m");
    EXPECT_DOUBLE_EQ(o.texts[0].x, (bar.x0 + bar.x1) / 2.0);
    EXPECT_LT(o.texts[0].y, bar.y);
    EXPECT_GT(o.texts[0].y, bar.y - o.texts[0].size);
    EXPECT_EQ(o.size, size);
  }
}

}  // namespace
}  // namespace miravel
