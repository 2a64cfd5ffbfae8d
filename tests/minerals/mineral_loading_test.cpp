#include "minerals/mineral_loading.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <stdexcept>
#include <string>
#include <vector>

#include "form3_probe.h"
#include "recording_target.h"

namespace miravel {
namespace {

using testing_support::RecordingTarget;

// One row per entry in menu order: the menu item, the four field texts, and the
// data window's captions. A uniaxial row has the epsilon and omega ranges in
// the first two captions and no gamma or 2V caption.
struct LoadCase {
  const char* menuName;
  const char* caption;
  const char* twoV;
  const char* alpha;
  const char* beta;
  const char* gamma;
  const char* title;
  const char* first;
  const char* second;
  const char* third;
  const char* twoVRange;
  const char* birefringence;
  bool Uniaxial() const { return third == nullptr; }
};

// clang-format off
const LoadCase kCases[] = {
    {"MenuQuartz", "&Quartz", "0", "1.544", "1.544", "1.553", "Quartz  ( Uniaxial , + )",
     "ε : 1.553 ∼ 1.553", "ω : 1.544 ∼ 1.544", nullptr, nullptr, "0.009 ∼ 0.009"},
    {"MenuPlagioclase", "&Plagioclase (Oligoclase)", "104.6", "1.538", "1.543", "1.546", "Plagioclase  ( Biaxial , + or - )",
     "α : 1.526 ∼ 1.575", "β : 1.532 ∼ 1.583", "γ : 1.539 ∼ 1.588", "75° ∼ 135°", "0.008 ∼ 0.013"},
    {"MenuOrthoclase", "&Orthoclase", "135.7", "1.522", "1.528", "1.529", "Orthoclase  ( Biaxial , - )",
     "α : 1.518 ∼ 1.529", "β : 1.522 ∼ 1.533", "γ : 1.522 ∼ 1.539", "110° ∼ 147°", "0.007 ∼ 0.010"},
    {"MenuNepheline", "&Nepheline", "180", "1.535", "1.538", "1.538", "Nepheline  ( Uniaxial , - )",
     "ε : 1.527 ∼ 1.543", "ω : 1.530 ∼ 1.547", nullptr, nullptr, "0.003 ∼ 0.005"},
    {"MenuMuscovite", "&Muscovite", "138.1", "1.563", "1.596", "1.601", "Muscovite  ( Biaxial , - )",
     "α : 1.552 ∼ 1.574", "β : 1.582 ∼ 1.610", "γ : 1.587 ∼ 1.616", "133° ∼ 150°", "0.036 ∼ 0.049"},
    {"MenuyParagonite", "&Paragonite", "139.8", "1.572", "1.601", "1.605", "Paragonite  ( Biaxial , - )",
     "α : 1.564 ∼ 1.580", "β : 1.594 ∼ 1.609", "γ : 1.600 ∼ 1.609", "140° ∼ 180°", "0.028 ∼ 0.038"},
    {"MenuBiotite", "&Biotite (median)", "165.0", "1.595", "1.65", "1.651", "Biotite  ( Biaxial , - )",
     "α : 1.565 ∼ 1.625", "β : 1.605 ∼ 1.696", "γ : 1.605 ∼ 1.696", "155° ∼ 180°", "0.033 ∼ 0.070"},
    {"MenuSerpentine", "&Serpentine (Antigolite)", "135.7", "1.559", "1.565", "1.566", "Antigorite  ( Biaxial , - )",
     "α : 1.558 ∼ 1.567", "β : 1.565 ∼ 1.565", "γ : 1.562 ∼ 1.574", "119° ∼ 143°", "0.004 ∼ 0.009"},
    {"MenuChlorite", "&Chlorite (median)", "154.9", "1.62", "1.63", "1.6305", "Chlorite  ( Biaxial , - or + )",
     "α : 1.570 ∼ 1.670", "β : 1.570 ∼ 1.690", "γ : 1.570 ∼ 1.690", "120° ∼ 240°", "0.000 ∼ 0.020"},
    {"MenuGlauconite", "&Glauconite", "164.6", "1.6", "1.627", "1.6275", "Glauconite  ( Biaxial , - )",
     "α : 1.592 ∼ 1.610", "β : 1.614 ∼ 1.641", "γ : 1.614 ∼ 1.641", "160° ∼ 180°", "0.014 ∼ 0.030"},
    {"MenuOPX", "Orthopyroxene (&Enstatite)", "60.17", "1.651", "1.653", "1.659", "Enstatite  ( Biaxial , + )",
     "α : 1.650 ∼ 1.650", "β : 1.653 ∼ 1.653", "γ : 1.658 ∼ 1.658", "75° ∼ 75°", "0.008 ∼ 0.009"},
    {"MenuDiopside", "&Diopside", "59.48", "1.679", "1.686", "1.708", "Diopside  ( Biaxial , + )",
     "α : 1.664 ∼ 1.695", "β : 1.672 ∼ 1.701", "γ : 1.695 ∼ 1.721", "50° ∼ 60°", "0.024 ∼ 0.031"},
    {"MenuPigeonite", "&Pigeonite", "15.97", "1.7015", "1.702", "1.728", "Pigeonite  ( Biaxial , + )",
     "α : 1.680 ∼ 1.722", "β : 1.684 ∼ 1.725", "γ : 1.705 ∼ 1.751", "0° ∼ 30°", "0.021 ∼ 0.033"},
    {"MenuOmphacite", "&Omphacite (median)", "71.17", "1.676", "1.685", "1.703", "Omphacite  ( Biaxial , + )",
     "α : 1.662 ∼ 1.691", "β : 1.670 ∼ 1.700", "γ : 1.688 ∼ 1.718", "58° ∼ 83°", "0.018 ∼ 0.027"},
    {"MenuAcmite", "&Acmite (Aegirine)", "111.4", "1.763", "1.8", "1.818", "Aegirine  ( Biaxial , - )",
     "α : 1.750 ∼ 1.776", "β : 1.780 ∼ 1.820", "γ : 1.800 ∼ 1.836", "120° ∼ 130°", "0.050 ∼ 0.060"},
    {"MenuHornblende", "&Hornblende (median)", "111.8", "1.659", "1.674", "1.681", "Hornblende  ( Biaxial , mainly - )",
     "α : 1.613 ∼ 1.705", "β : 1.618 ∼ 1.729", "γ : 1.632 ∼ 1.730", "95° ∼ 128°", "0.014 ∼ 0.028"},
    {"MenuGlaucophane", "&Glaucophane", "141.3", "1.629", "1.645", "1.647", "Glaucophane  ( Biaxial , - )",
     "α : 1.606 ∼ 1.661", "β : 1.622 ∼ 1.667", "γ : 1.627 ∼ 1.670", "130° ∼ 180°", "0.008 ∼ 0.022"},
    {"MenuCordierite", "&Cordierite", "112.9", "1.54", "1.549", "1.553", "Cordierite  ( Biaxial , - )",
     "α : 1.522 ∼ 1.558", "β : 1.524 ∼ 1.574", "γ : 1.527 ∼ 1.578", "90° ∼ 115°", "0.005 ∼ 0.018"},
    {"MenuEpidote", "&Epidote (Clinozoisite)", "73.02", "1.692", "1.699", "1.712", "Epidote  ( Biaxial , + or - )",
     "α : 1.670 ∼ 1.751", "β : 1.674 ∼ 1.784", "γ : 1.690 ∼ 1.797", "14° ∼ 116°", "0.005 ∼ 0.049"},
    {"MenuLawsonite", "&Lawsonite", "84.77", "1.665", "1.674", "1.685", "Lawsonite  ( Biaxial , + )",
     "α : 1.665 ∼ 1.665", "β : 1.674 ∼ 1.675", "γ : 1.684 ∼ 1.686", "76° ∼ 87°", "0.019 ∼ 0.021"},
    {"MenuOlivine", "&Olivine (Fo90Fa10)", "89.53", "1.651", "1.67", "1.69", "Mg-Fe Olivine  ( Biaxial , + or - )",
     "α : 1.635 ∼ 1.827", "β : 1.651 ∼ 1.869", "γ : 1.670 ∼ 1.879", "82° ∼ 130°", "0.035 ∼ 0.052"},
    {"MenuSilimanite", "&Silimanite", "26.74", "1.659", "1.66", "1.678", "Silimanite  ( Biaxial , + )",
     "α : 1.654 ∼ 1.661", "β : 1.658 ∼ 1.662", "γ : 1.673 ∼ 1.683", "21° ∼ 30°", "0.020 ∼ 0.022"},
    {"MenuKyanite", "&Kyanite", "86.55", "1.715", "1.722", "1.73", "Kyanite  ( Biaxial , - )",
     "α : 1.712 ∼ 1.728", "β : 1.721 ∼ 1.723", "γ : 1.727 ∼ 1.734", "82° ∼ 83°", "0.012 ∼ 0.016"},
    {"MenuZircon", "&Zircon", "0", "1.941", "1.941", "1.992", "Zircon  ( Uniaxial , + )",
     "ε : 1.968 ∼ 2.015", "ω : 1.923 ∼ 1.960", nullptr, nullptr, "0.042 ∼ 0.065"},
    {"MenuCalcite", "&Calcite", "180", "1.486", "1.658", "1.658", "Calcite  ( Uniaxial , - )",
     "ε : 1.486 ∼ 1.486", "ω : 1.658 ∼ 1.658", nullptr, nullptr, "0.172 ∼ 0.172"},
    {"MenuAragonite", "&Aragonite", "160.7", "1.53", "1.68", "1.685", "Aragonite  ( Biaxial , - )",
     "α : 1.530 ∼ 1.530", "β : 1.680 ∼ 1.680", "γ : 1.685 ∼ 1.685", "18° ∼ 18°", "0.155 ∼ 0.155"},
};
// clang-format on

const std::vector<int> kUniaxialLayout = {3, 5, 6, 7, 9};
const std::vector<int> kBiaxialLayout = {0, 1, 2, 3, 4, 7, 8, 9};

// Every caption and the shown state of every label.
std::vector<std::string> WindowState(const Form3& form3) {
  std::vector<std::string> state;
  for (int i = 0; i < 10; ++i) state.push_back(Caption(form3, i) + (form3.Label1(i)->isHidden() ? " (hidden)" : ""));
  return state;
}

const MineralEntry& Entry(const char* menuName) {
  for (const MineralEntry& e : MineralEntries())
    if (std::string(e.menuName) == menuName) return e;
  throw std::invalid_argument(menuName);
}

TEST(LoadMineral, EveryEntryWritesItsFieldsDrawsThenFillsTheDataWindow) {
  const auto entries = MineralEntries();
  ASSERT_EQ(std::size(kCases), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const LoadCase& c = kCases[i];
    const MineralEntry& e = entries[i];
    SCOPED_TRACE(c.menuName);
    EXPECT_STREQ(e.menuName, c.menuName);
    EXPECT_STREQ(e.caption, c.caption);
    EXPECT_STREQ(e.title, c.title);
    EXPECT_EQ(e.kind, c.Uniaxial() ? OpticKind::Uniaxial : OpticKind::Biaxial);

    Form3 form3;
    RecordingTarget target(true, form3);
    LoadMineral(e, target, form3);

    // The figure is drawn from the fields just written, before the data window changes.
    const std::vector<std::string> expectedEvents = {
        std::string("Text1(3)=") + c.twoV, std::string("Text1(0)=") + c.alpha, std::string("Text1(1)=") + c.beta,
        std::string("Text1(2)=") + c.gamma, "DrawFigure with title ''"};
    EXPECT_EQ(target.events, expectedEvents);

    EXPECT_EQ(Caption(form3, 3), c.title);
    EXPECT_EQ(Caption(form3, 4), "2V :");
    EXPECT_EQ(Caption(form3, 7), "Birefringence : ");
    EXPECT_EQ(Caption(form3, 9), c.birefringence);
    if (c.Uniaxial()) {
      EXPECT_EQ(Caption(form3, 5), c.first);
      EXPECT_EQ(Caption(form3, 6), c.second);
      EXPECT_EQ(ShownLabels(form3), kUniaxialLayout);
    } else {
      EXPECT_EQ(Caption(form3, 0), c.first);
      EXPECT_EQ(Caption(form3, 1), c.second);
      EXPECT_EQ(Caption(form3, 2), c.third);
      EXPECT_EQ(Caption(form3, 8), c.twoVRange);
      EXPECT_EQ(ShownLabels(form3), kBiaxialLayout);
    }
  }
}

TEST(LoadMineral, WithoutAutoViewNothingIsDrawn) {
  Form3 form3;
  RecordingTarget target(false, form3);
  LoadMineral(Entry("MenuKyanite"), target, form3);
  const std::vector<std::string> expected = {"Text1(3)=86.55", "Text1(0)=1.715", "Text1(1)=1.722", "Text1(2)=1.73"};
  EXPECT_EQ(target.events, expected);
  EXPECT_EQ(Caption(form3, 3), "Kyanite  ( Biaxial , - )");
}

TEST(LoadMineral, SwitchingKindSwitchesLayoutAndKeepsHiddenCaptions) {
  Form3 form3;
  RecordingTarget target(true, form3);
  LoadMineral(Entry("MenuKyanite"), target, form3);
  LoadMineral(Entry("MenuZircon"), target, form3);
  EXPECT_EQ(ShownLabels(form3), kUniaxialLayout);
  EXPECT_EQ(Caption(form3, 0), "α : 1.712 ∼ 1.728");
  EXPECT_EQ(Caption(form3, 1), "β : 1.721 ∼ 1.723");
  EXPECT_EQ(Caption(form3, 2), "γ : 1.727 ∼ 1.734");
  EXPECT_EQ(Caption(form3, 8), "82° ∼ 83°");
  EXPECT_EQ(Caption(form3, 5), "ε : 1.968 ∼ 2.015");
  EXPECT_EQ(Caption(form3, 9), "0.042 ∼ 0.065");

  LoadMineral(Entry("MenuAragonite"), target, form3);
  EXPECT_EQ(ShownLabels(form3), kBiaxialLayout);
  EXPECT_EQ(Caption(form3, 0), "α : 1.530 ∼ 1.530");
  EXPECT_EQ(Caption(form3, 8), "18° ∼ 18°");
  EXPECT_EQ(Caption(form3, 5), "ε : 1.968 ∼ 2.015");
  EXPECT_EQ(Caption(form3, 6), "ω : 1.923 ∼ 1.960");

  // Each drawing saw the data window of the entry before.
  std::vector<std::string> draws;
  for (const std::string& ev : target.events)
    if (ev.starts_with("DrawFigure")) draws.push_back(ev);
  const std::vector<std::string> expected = {"DrawFigure with title ''",
                                             "DrawFigure with title 'Kyanite  ( Biaxial , - )'",
                                             "DrawFigure with title 'Zircon  ( Uniaxial , + )'"};
  EXPECT_EQ(draws, expected);
}

TEST(LoadMineral, TheSameEntryTwiceGivesTheSameStateAndDrawsAgain) {
  for (const char* name : {"MenuChlorite", "MenuCalcite"}) {
    SCOPED_TRACE(name);
    Form3 form3;
    RecordingTarget target(true, form3);
    LoadMineral(Entry(name), target, form3);
    const std::vector<std::string> once = WindowState(form3);
    const std::vector<std::string> firstEvents(target.events.begin(), target.events.end() - 1);
    target.events.clear();
    LoadMineral(Entry(name), target, form3);
    EXPECT_EQ(WindowState(form3), once);
    ASSERT_EQ(target.events.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(target.events.begin(), target.events.end() - 1), firstEvents);
    EXPECT_EQ(target.events.back(), "DrawFigure with title '" + Caption(form3, 3) + "'");
  }
}

TEST(SetMineralIndices, WritesTheFieldsAsGivenWithoutTheDataWindow) {
  Form3 form3;
  RecordingTarget target(true, form3);
  SetMineralIndices(1.7015f, 1.702f, 1.728f, target);
  const std::vector<std::string> expected = {"Text1(3)=15.97", "Text1(0)=1.7015", "Text1(1)=1.702", "Text1(2)=1.728",
                                             "DrawFigure with title ''"};
  EXPECT_EQ(target.events, expected);
  EXPECT_TRUE(ShownLabels(form3).empty());
}

}  // namespace
}  // namespace miravel
