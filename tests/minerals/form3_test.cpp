#include "minerals/form3.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QRect>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "form3_probe.h"
#include "minerals/range_text.h"

namespace miravel {
namespace {

// The offscreen screen has 96 dpi: 15 twips to the pixel.
struct LabelCase {
  QRect geometry;
  const char* caption;
  bool transparent;
};

const LabelCase kDesignTime[10] = {
    {{35, 39, 121, 20}, "α : 1.544 ∼ 1.555", false},
    {{161, 39, 120, 20}, "β :", false},
    {{287, 39, 120, 20}, "γ :", false},
    {{7, 9, 400, 23}, "", false},
    {{28, 60, 29, 19}, "2V :", false},
    {{91, 39, 120, 23}, "ε :", true},
    {{217, 39, 120, 23}, "ω :", true},
    {{154, 60, 106, 19}, "Birefringence : ", false},
    {{63, 60, 85, 23}, "20° ∼ 100°", false},
    {{259, 60, 99, 23}, "", false},
};

TEST(Form3, StartsEmptyWithTheLabelsAtTheirPlaces) {
  Form3 form3;
  ASSERT_EQ(form3.logicalDpiX(), 96);
  EXPECT_EQ(form3.windowTitle(), "Data Window - Miravel");
  EXPECT_EQ(form3.size(), QSize(425, 88));
  EXPECT_EQ(form3.minimumSize(), form3.maximumSize()) << "the user cannot resize it";
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const QLabel* label = form3.Label1(i);
    const LabelCase& c = kDesignTime[i];
    EXPECT_EQ(label, form3.findChild<QLabel*>(QString("Label1_%1").arg(i)));
    EXPECT_EQ(label->geometry(), c.geometry);
    EXPECT_TRUE(form3.rect().contains(label->geometry()));
    EXPECT_EQ(Caption(form3, i), c.caption);
    EXPECT_EQ(label->autoFillBackground(), !c.transparent);
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(QFontInfo(label->font()).family(), "DejaVu Serif");
    EXPECT_EQ(label->font().weight(), QFont::Normal);
    EXPECT_FALSE(label->font().italic());
    EXPECT_FALSE(label->font().underline());
  }
  EXPECT_TRUE(ShownLabels(form3).empty());
}

TEST(Form3, TitleBarHasNeitherControlBoxNorMaximiseButton) {
  Form3 form3;
  const Qt::WindowFlags flags = form3.windowFlags();
  EXPECT_TRUE(form3.isWindow());
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(Form3, LoadPutsTheFrameInTheTopLeftCorner) {
  Form3 form3;
  form3.move(300, 200);
  form3.Load();
  EXPECT_EQ(form3.pos(), QPoint(0, 0));
  form3.show();
  EXPECT_EQ(form3.frameGeometry().topLeft(), QPoint(0, 0));
}

TEST(Form3, TheProgramCanStillCloseIt) {
  // Only the window manager's close is refused; closing from the program (the
  // operate window unloading the others) must go through.
  Form3 form3;
  form3.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form3));
  EXPECT_TRUE(form3.close());
  EXPECT_FALSE(form3.isVisible());
  form3.show();
  form3.windowHandle()->close();
  EXPECT_FALSE(form3.isVisible());
}

TEST(Form3, BiaxialDataFillsItsLabelsAndShowsItsLayout) {
  Form3 form3;
  form3.ShowBiaxialData("Chlorite  ( Biaxial , - or + )", 1.57f, 1.67f, 1.57f, 1.69f, 1.57f, 1.69f, 120, 240, 0.0f,
                        0.02f);
  EXPECT_EQ(Caption(form3, 3), "Chlorite  ( Biaxial , - or + )");
  EXPECT_EQ(Caption(form3, 0), "α : 1.570 ∼ 1.670");
  EXPECT_EQ(Caption(form3, 1), "β : 1.570 ∼ 1.690");
  EXPECT_EQ(Caption(form3, 2), "γ : 1.570 ∼ 1.690");
  EXPECT_EQ(Caption(form3, 8), "120° ∼ 240°");
  EXPECT_EQ(Caption(form3, 9), "0.000 ∼ 0.020");
  EXPECT_EQ(Caption(form3, 5), "ε :") << "the other layout keeps its caption";
  EXPECT_EQ(Caption(form3, 6), "ω :");
  EXPECT_EQ(ShownLabels(form3), (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 9}));
}

TEST(Form3, UniaxialDataFillsItsLabelsAndShowsItsLayout) {
  Form3 form3;
  form3.ShowUniaxialData("Calcite  ( Uniaxial , - )", 1.486f, 1.486f, 1.658f, 1.658f, 0.172f, 0.172f);
  EXPECT_EQ(Caption(form3, 3), "Calcite  ( Uniaxial , - )");
  EXPECT_EQ(Caption(form3, 5), "ε : 1.486 ∼ 1.486");
  EXPECT_EQ(Caption(form3, 6), "ω : 1.658 ∼ 1.658");
  EXPECT_EQ(Caption(form3, 9), "0.172 ∼ 0.172");
  EXPECT_EQ(Caption(form3, 0), "α : 1.544 ∼ 1.555") << "the other layout keeps its caption";
  EXPECT_EQ(Caption(form3, 8), "20° ∼ 100°");
  EXPECT_EQ(ShownLabels(form3), (std::vector<int>{3, 5, 6, 7, 9}));
}

TEST(Form3, ShowDataLabelsSwitchesOnlyTheShownState) {
  Form3 form3;
  form3.ShowDataLabels(true);
  EXPECT_EQ(ShownLabels(form3), (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 9}));
  form3.ShowDataLabels(false);
  EXPECT_EQ(ShownLabels(form3), (std::vector<int>{3, 5, 6, 7, 9}));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Caption(form3, i), kDesignTime[i].caption) << i;
}

struct RangeCase {
  float x, y;
  const char* text;
};

TEST(RangeText, ThreeDecimalsEachInTheOrderGiven) {
  const RangeCase cases[] = {
      {1.96f, 2.015f, "1.960 ∼ 2.015"},  {0.0f, 0.02f, "0.000 ∼ 0.020"},      {1.728f, 1.723f, "1.728 ∼ 1.723"},
      {0.155f, 0.155f, "0.155 ∼ 0.155"}, {0.0005f, 1.9995f, "0.001 ∼ 2.000"},
  };
  for (const RangeCase& c : cases) EXPECT_EQ(RangeText(c.x, c.y), c.text) << c.text;
}

struct TwoVCase {
  std::int16_t m, n;
  const char* text;
};

TEST(TwoVRangeText, WholeDegreesWithTheDegreeSign) {
  const TwoVCase cases[] = {
      {82, 83, "82° ∼ 83°"}, {0, 30, "0° ∼ 30°"}, {120, 240, "120° ∼ 240°"}, {18, 18, "18° ∼ 18°"}, {-5, 7, "-5° ∼ 7°"},
  };
  for (const TwoVCase& c : cases) EXPECT_EQ(TwoVRangeText(c.m, c.n), c.text) << c.text;
}

}  // namespace
}  // namespace miravel
