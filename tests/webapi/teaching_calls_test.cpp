// The page's teaching calls compiled natively: the exercise's answer box
// held to the colour window's own text, the unknowns of a seed, the chart's
// thickness axis, and the worksheet's pages.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>
#include <string>

#include "teaching/exercise_answer.h"
#include "teaching/score_text.h"
#include "teaching/unknown_mineral.h"
#include "teaching/worksheet_layout.h"
#include "tests/webapi/api_state.h"

namespace miravel {
namespace {

QJsonObject Parsed(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }

TEST(TeachingCalls, TheAnswerReadsAsTheColourWindowsAnswerBox) {
  ResetApi();
  const double seed = 31337;
  miravel_exercise_seed(seed);
  const std::vector<UnknownMineral> unknowns = DrawUnknowns(31337, 3, UnknownSource::Catalogue);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Answers: all open but the kind, a whole answer, and one with a 2V.
  struct Answer {
    int kind, sign;
    double twoV;
    int section;
  };
  const Answer answers[] = {{1, -1, nan, -1}, {0, 1, nan, 2}, {1, 0, 40.0, 1}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(miravel_exercise_new(0), i + 1);
    const Answer& a = answers[i];
    ExerciseAnswer answer;
    if (a.kind >= 0) answer.kind = static_cast<OpticKind>(a.kind);
    if (a.sign >= 0) answer.sign = static_cast<OpticSign>(a.sign);
    if (!std::isnan(a.twoV)) answer.twoVDegrees = a.twoV;
    if (a.section >= 0) answer.section = static_cast<SectionKind>(a.section);
    const UnknownMineral& u = unknowns[static_cast<std::size_t>(i)];
    EXPECT_EQ(std::string(miravel_exercise_answer(a.kind, a.sign, a.twoV, a.section)),
              ScoreText(ScoreAnswer(u, answer), i + 1, u));
    EXPECT_EQ(miravel_exercise_stage(), u.stageDegrees);
    EXPECT_EQ(miravel_exercise_thickness(), u.thicknessUm);
  }
  EXPECT_EQ(std::string(miravel_exercise_reveal()), AnswerKeyLine(3, unknowns[2]));
  // Revealed, the unknown is gone.
  EXPECT_EQ(miravel_exercise_stage(), -1);
  EXPECT_EQ(std::string(miravel_exercise_reveal()), "");
  EXPECT_EQ(miravel_exercise_figure(64), nullptr);
}

TEST(TeachingCalls, TheStageTurnsModulo360) {
  ResetApi();
  miravel_exercise_seed(5);
  miravel_exercise_new(1);
  for (const auto& [turn, stage] : {std::pair{400, 40}, {-725, 355}, {360, 0}}) {
    miravel_exercise_turn(turn);
    EXPECT_EQ(miravel_exercise_stage(), stage) << turn;
  }
}

// t = (H − y)·60 µm / H: 60 µm at the top edge, 0 at the bottom.
TEST(TeachingCalls, ChartThicknessAxis) {
  for (const double y : {0.0, 120.0, 299.5, 480.0})
    EXPECT_DOUBLE_EQ(miravel_chart_thickness_at(480, y), (480.0 - y) * 60.0 / 480.0);
}

TEST(TeachingCalls, WorksheetPagesAreTheFiguresThenTheKey) {
  ResetApi();
  // 13 unknowns: three pages of six figures at most, then one page of key.
  const QJsonObject sheet = Parsed(miravel_worksheet(13, 2, 0));
  const QJsonArray pages = sheet["pages"].toArray();
  ASSERT_EQ(pages.size(), 4);
  EXPECT_NEAR(sheet["width"].toDouble(), kA4WidthPt, 1e-3);
  EXPECT_EQ(pages[2].toObject()["figures"].toArray().size(), 1);
  EXPECT_TRUE(pages[3].toObject()["answerKey"].toBool());
  const QJsonArray key = pages[3].toObject()["overlay"].toObject()["texts"].toArray();
  const std::vector<UnknownMineral> unknowns = DrawUnknowns(2, 13, UnknownSource::Catalogue);
  bool found = false;
  for (const auto& text : key)
    found = found || text.toObject()["text"].toString() == QString::fromStdString(AnswerKeyLine(13, unknowns[12]));
  EXPECT_TRUE(found);
  EXPECT_NE(miravel_worksheet_figure(12, 64), nullptr);
  EXPECT_EQ(miravel_worksheet_figure(13, 64), nullptr);
  EXPECT_STREQ(miravel_worksheet_overlay(-1, 64), "null");
}

}  // namespace
}  // namespace miravel
