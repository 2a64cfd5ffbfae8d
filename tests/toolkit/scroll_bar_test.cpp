#include "toolkit/scroll_bar.h"

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "scroll_bar_driving.h"

namespace miravel {
namespace {

class ScrollBarTest : public testing::Test {
 protected:
  void SetUp() override {
    bar.setRange(0, 360);
    bar.setSingleStep(1);
    bar.setPageStep(10);
    bar.setValue(180);
    bar.resize(29, 280);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QObject::connect(&bar, &ScrollBar::Scroll, &bar, [this] { scrolled.push_back(bar.Value()); });
    QObject::connect(&bar, &ScrollBar::Change, &bar, [this] { changed.push_back(bar.Value()); });
  }

  QRect Part(QStyle::SubControl part) const { return ScrollBarPart(bar, part); }

  ScrollBar bar;
  std::vector<int> scrolled;
  std::vector<int> changed;
};

TEST_F(ScrollBarTest, CodeRaisesChangeOnlyForANewValue) {
  bar.SetValue(180);
  EXPECT_TRUE(changed.empty()) << "writing the present value raises nothing";
  bar.SetValue(200);
  EXPECT_EQ(changed, std::vector<int>{200});
  bar.SetValue(200);
  EXPECT_EQ(changed.size(), 1u);
  EXPECT_TRUE(scrolled.empty()) << "only a drag scrolls";
}

TEST_F(ScrollBarTest, ValuesBeyondTheRangeAreTakenAsTheNearerEnd) {
  bar.SetValue(32767);
  bar.SetValue(-32768);
  bar.SetValue(-1);
  EXPECT_EQ(changed, (std::vector<int>{360, 0}));
}

TEST_F(ScrollBarTest, DragScrollsAllTheWayAndChangesOnceAtTheEnd) {
  std::vector<int> valuesWhileHeld;
  std::size_t changesWhileHeld = 0;
  DragScrollBox(bar, {10, 20, 30, 40, 50, 60}, [&] {
    valuesWhileHeld.push_back(bar.value());
    changesWhileHeld += changed.size();
  });
  ASSERT_GE(scrolled.size(), 3u);
  EXPECT_EQ(changesWhileHeld, 0u) << "no Change while the box is held";
  EXPECT_EQ(valuesWhileHeld, std::vector<int>(6, 180)) << "the value stays while the box is held";
  for (std::size_t i = 1; i < scrolled.size(); ++i) EXPECT_GT(scrolled[i], scrolled[i - 1]);
  const int reached = scrolled.back();
  EXPECT_GT(reached, 180);
  EXPECT_EQ(changed, std::vector<int>{reached}) << "one Change, when the box is let go";
  EXPECT_EQ(bar.Value(), reached);
}

TEST_F(ScrollBarTest, DragBackToTheStartChangesNothing) {
  DragScrollBox(bar, {40, 0}, [] {});
  EXPECT_GE(scrolled.size(), 2u);
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(bar.Value(), 180);
}

TEST_F(ScrollBarTest, ArrowsStepByOneTheTrackByTen) {
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarAddLine).center());
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarSubLine).center());
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarAddPage).center());
  EXPECT_EQ(changed, (std::vector<int>{181, 180, 190}));
  EXPECT_TRUE(scrolled.empty());
}

TEST_F(ScrollBarTest, KeysChangeTheValueAndTheBarTakesTheFocus) {
  EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
  QTest::keyClick(&bar, Qt::Key_Down);
  QTest::keyClick(&bar, Qt::Key_PageDown);
  QTest::keyClick(&bar, Qt::Key_Home);
  EXPECT_EQ(changed, (std::vector<int>{181, 191, 0}));
}

}  // namespace
}  // namespace miravel
