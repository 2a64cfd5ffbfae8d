#include "toolkit/scroll_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <vector>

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

  QRect Part(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = false;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, bar.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
  }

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
  const QPoint grip = Part(QStyle::SC_ScrollBarSlider).center();
  Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
  for (int dy = 10; dy <= 60; dy += 10) Mouse(QEvent::MouseMove, grip + QPoint(0, dy), Qt::LeftButton);
  ASSERT_GE(scrolled.size(), 3u);
  EXPECT_TRUE(changed.empty()) << "no Change while the box is held";
  EXPECT_EQ(bar.value(), 180);
  for (std::size_t i = 1; i < scrolled.size(); ++i) EXPECT_GT(scrolled[i], scrolled[i - 1]);
  const int reached = scrolled.back();
  EXPECT_GT(reached, 180);
  Mouse(QEvent::MouseButtonRelease, grip + QPoint(0, 60), Qt::NoButton);
  EXPECT_EQ(changed, std::vector<int>{reached});
  EXPECT_EQ(bar.Value(), reached);
}

TEST_F(ScrollBarTest, DragBackToTheStartChangesNothing) {
  const QPoint grip = Part(QStyle::SC_ScrollBarSlider).center();
  Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
  Mouse(QEvent::MouseMove, grip + QPoint(0, 40), Qt::LeftButton);
  Mouse(QEvent::MouseMove, grip, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, grip, Qt::NoButton);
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
