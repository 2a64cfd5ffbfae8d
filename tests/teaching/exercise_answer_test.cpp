// Answers judged against the truth of an unknown: each question right or
// wrong, the 2V tolerance of each section at its edges, and the questions a
// section cannot answer left out.
#include "teaching/exercise_answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "minerals/catalogue.h"
#include "teaching/score_text.h"
#include "teaching/worksheet_layout.h"

namespace miravel {
namespace {

const MineralEntry& Entry(const char* menuName) {
  for (const MineralEntry& e : MineralEntries())
    if (std::strcmp(e.menuName, menuName) == 0) return e;
  throw std::logic_error(menuName);
}

UnknownMineral Unknown(const char* menuName, SectionKind section) {
  const MineralEntry& e = Entry(menuName);
  UnknownMineral u;
  u.entry = &e;
  u.alpha = e.alpha;
  u.beta = e.beta;
  u.gamma = e.gamma;
  u.section = section;
  return u;
}

// The acute 2V from cos²Vz = α²(γ² − β²) / (β²(γ² − α²)).
double AcuteTwoV(const MineralEntry& e) {
  const double a = e.alpha, b = e.beta, g = e.gamma;
  const double vz =
      std::acos(std::sqrt(a * a * (g * g - b * b) / (b * b * (g * g - a * a)))) * 180.0 / std::numbers::pi;
  return 2.0 * std::min(vz, 90.0 - vz);
}

TEST(ExerciseAnswer, TruthComesFromTheIndices) {
  struct Case {
    const char* menuName;
    OpticKind kind;
    OpticSign sign;
    const char* name;
  };
  const Case cases[] = {
      {"MenuQuartz", OpticKind::Uniaxial, OpticSign::Positive, "Quartz"},
      {"MenuCalcite", OpticKind::Uniaxial, OpticSign::Negative, "Calcite"},
      {"MenuMuscovite", OpticKind::Biaxial, OpticSign::Negative, "Muscovite"},
      {"MenuDiopside", OpticKind::Biaxial, OpticSign::Positive, "Diopside"},
      {"MenuOlivine", OpticKind::Biaxial, OpticSign::Positive, "Mg-Fe Olivine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuName);
    const ExerciseTruth t = TruthOf(Unknown(c.menuName, SectionKind::AcuteBisectrix));
    EXPECT_EQ(t.kind, c.kind);
    EXPECT_EQ(t.sign, c.sign);
    EXPECT_EQ(t.name, c.name);
    EXPECT_EQ(t.section, SectionKind::AcuteBisectrix);
    if (c.kind == OpticKind::Biaxial) {
      EXPECT_NEAR(t.twoVDegrees, AcuteTwoV(Entry(c.menuName)), 0.01);
    } else {
      EXPECT_EQ(t.twoVDegrees, 0.0);
    }
  }
  UnknownMineral generated = Unknown("MenuQuartz", SectionKind::OpticAxis);
  generated.entry = nullptr;
  EXPECT_EQ(TruthOf(generated).name, "generated crystal");
}

TEST(ExerciseAnswer, EachQuestionJudgedWithTheSectionsTolerance) {
  constexpr auto R = Verdict::Right, W = Verdict::Wrong, N = Verdict::NotAsked;
  const double musc = AcuteTwoV(Entry("MenuMuscovite"));
  const ExerciseAnswer muscoviteRight{OpticKind::Biaxial, OpticSign::Negative, musc, SectionKind::AcuteBisectrix};
  struct Case {
    const char* what;
    const char* menuName;
    SectionKind section;
    ExerciseAnswer answer;
    Verdict kind, sign, twoV, sectionVerdict;
    double tolerance;
  };
  const auto with2V = [&](double twoV, SectionKind section) {
    return ExerciseAnswer{OpticKind::Biaxial, OpticSign::Negative, twoV, section};
  };
  const Case cases[] = {
      {"all right", "MenuMuscovite", SectionKind::AcuteBisectrix, muscoviteRight, R, R, R, R, 5},
      {"Bxa, 2V 5° over", "MenuMuscovite", SectionKind::AcuteBisectrix,
       with2V(musc + 4.999, SectionKind::AcuteBisectrix), R, R, R, R, 5},
      {"Bxa, 2V past 5° over", "MenuMuscovite", SectionKind::AcuteBisectrix,
       with2V(musc + 5.01, SectionKind::AcuteBisectrix), R, R, W, R, 5},
      {"Bxa, 2V 5° under", "MenuMuscovite", SectionKind::AcuteBisectrix,
       with2V(musc - 4.999, SectionKind::AcuteBisectrix), R, R, R, R, 5},
      {"Bxa, 2V past 5° under", "MenuMuscovite", SectionKind::AcuteBisectrix,
       with2V(musc - 5.01, SectionKind::AcuteBisectrix), R, R, W, R, 5},
      {"axis, 2V 10° off", "MenuMuscovite", SectionKind::OpticAxis, with2V(musc + 9.999, SectionKind::OpticAxis), R, R,
       R, R, 10},
      {"axis, 2V past 10° off", "MenuMuscovite", SectionKind::OpticAxis, with2V(musc - 10.01, SectionKind::OpticAxis),
       R, R, W, R, 10},
      {"off-centre, 2V 15° off", "MenuMuscovite", SectionKind::OffCentre, with2V(musc + 14.999, SectionKind::OffCentre),
       R, R, R, R, 15},
      {"off-centre, 2V past 15° off", "MenuMuscovite", SectionKind::OffCentre,
       with2V(musc + 15.01, SectionKind::OffCentre), R, R, W, R, 15},
      {"wrong sign and kind",
       "MenuMuscovite",
       SectionKind::AcuteBisectrix,
       {OpticKind::Uniaxial, OpticSign::Positive, musc, SectionKind::AcuteBisectrix},
       W,
       W,
       R,
       R,
       5},
      {"wrong section", "MenuMuscovite", SectionKind::AcuteBisectrix, with2V(musc, SectionKind::ObtuseBisectrix), R, R,
       R, W, 5},
      {"nothing answered", "MenuMuscovite", SectionKind::AcuteBisectrix, {}, W, W, W, W, 5},
      {"2V not a number", "MenuMuscovite", SectionKind::AcuteBisectrix,
       with2V(std::nan(""), SectionKind::AcuteBisectrix), R, R, W, R, 5},
      {"Bxo: no sign, no 2V",
       "MenuMuscovite",
       SectionKind::ObtuseBisectrix,
       {OpticKind::Biaxial, OpticSign::Positive, 80.0, SectionKind::ObtuseBisectrix},
       R,
       N,
       N,
       R,
       0},
      {"optic normal: the section only",
       "MenuMuscovite",
       SectionKind::OpticNormal,
       {OpticKind::Uniaxial, OpticSign::Positive, 3.0, SectionKind::OpticNormal},
       N,
       N,
       N,
       R,
       0},
      {"quartz: no 2V",
       "MenuQuartz",
       SectionKind::OpticAxis,
       {OpticKind::Uniaxial, OpticSign::Positive, 40.0, SectionKind::OpticAxis},
       R,
       R,
       N,
       R,
       0},
      {"calcite off-centre, sign wrong",
       "MenuCalcite",
       SectionKind::OffCentre,
       {OpticKind::Uniaxial, OpticSign::Positive, std::nullopt, SectionKind::OffCentre},
       R,
       W,
       N,
       R,
       0},
      {"calcite taken for biaxial",
       "MenuCalcite",
       SectionKind::OpticAxis,
       {OpticKind::Biaxial, OpticSign::Negative, 5.0, SectionKind::OpticAxis},
       W,
       R,
       N,
       R,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ExerciseScore s = ScoreAnswer(Unknown(c.menuName, c.section), c.answer);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.sign, c.sign);
    EXPECT_EQ(s.twoV, c.twoV);
    EXPECT_EQ(s.section, c.sectionVerdict);
    EXPECT_EQ(s.twoVToleranceDegrees, c.tolerance);
    int right = 0, asked = 0;
    for (Verdict v : {c.kind, c.sign, c.twoV, c.sectionVerdict}) {
      right += v == Verdict::Right;
      asked += v != Verdict::NotAsked;
    }
    EXPECT_EQ(s.right, right);
    EXPECT_EQ(s.asked, asked);
    EXPECT_EQ(s.truth.section, c.section);
  }
}

// The 2V answer at each section's tolerance: exactly at truth ± tolerance it is
// right, the least step beyond it wrong. Crystals whose acute 2V lies in
// [32, 49) are taken, where truth ± 5, 10 and 15 are exact in double.
TEST(ExerciseAnswer, TwoVAtTheToleranceIsRightAndJustBeyondIsWrong) {
  struct Section {
    SectionKind kind;
    double tolerance;
  };
  const Section sections[] = {
      {SectionKind::AcuteBisectrix, 5.0}, {SectionKind::OpticAxis, 10.0}, {SectionKind::OffCentre, 15.0}};
  int crystals = 0;
  for (const MineralEntry& e : MineralEntries()) {
    const ExerciseTruth truth = TruthOf(Unknown(e.menuName, SectionKind::AcuteBisectrix));
    if (truth.kind != OpticKind::Biaxial || !(truth.twoVDegrees >= 32.0 && truth.twoVDegrees < 49.0)) continue;
    ++crystals;
    for (const Section& section : sections) {
      for (const double side : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << e.title << ", " << SectionKindName(section.kind) << ", side " << side);
        const double t = truth.twoVDegrees;
        const double atTolerance = t + side * section.tolerance;
        ASSERT_EQ(std::fabs(atTolerance - t), section.tolerance) << "the fixture's sum is exact";
        const UnknownMineral u = Unknown(e.menuName, section.kind);
        ExerciseAnswer answer{truth.kind, truth.sign, atTolerance, section.kind};
        const ExerciseScore at = ScoreAnswer(u, answer);
        EXPECT_EQ(at.twoVToleranceDegrees, section.tolerance);
        EXPECT_EQ(at.twoV, Verdict::Right);
        answer.twoVDegrees = std::nextafter(atTolerance, side * HUGE_VAL);
        EXPECT_EQ(ScoreAnswer(u, answer).twoV, Verdict::Wrong);
        answer.twoVDegrees = t + side * (section.tolerance + 0.001);
        EXPECT_EQ(ScoreAnswer(u, answer).twoV, Verdict::Wrong);
      }
    }
  }
  EXPECT_GE(crystals, 2) << "the catalogue holds crystals of such a 2V";
}

}  // namespace
}  // namespace miravel

namespace miravel {
namespace {

// The answer box's text: the questions asked in order, the count, a blank
// line and the answer key's line.
TEST(ScoreText, NamesEachQuestionAskedThenTheCountAndTheKey) {
  const UnknownMineral u = Unknown("MenuMuscovite", SectionKind::AcuteBisectrix);
  const std::string key = AnswerKeyLine(4, u);
  ExerciseScore all;
  all.kind = Verdict::Right;
  all.sign = Verdict::Wrong;
  all.twoV = Verdict::Right;
  all.twoVToleranceDegrees = 4.6;
  all.section = Verdict::Wrong;
  all.right = 2;
  all.asked = 4;
  ExerciseScore sign;
  sign.sign = Verdict::Right;
  sign.right = 1;
  sign.asked = 1;
  struct Case {
    ExerciseScore score;
    std::string text;
  };
  const Case cases[] = {
      {all,
       "Uniaxial or biaxial: right\nOptic sign: wrong\n2V (within 5\u00B0): right\nSection: wrong\n2 of 4 right.\n\n"},
      {sign, "Optic sign: right\n1 of 1 right.\n\n"},
      {ExerciseScore{}, "0 of 0 right.\n\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreText(c.score, 4, u), c.text + key);
}

}  // namespace
}  // namespace miravel
