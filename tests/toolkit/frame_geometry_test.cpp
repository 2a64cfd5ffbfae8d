#include "toolkit/frame_geometry.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "toolkit/frame_watch.h"
#include "toolkit/twips.h"

namespace miravel {
namespace {

// The screens these tests run on: the offscreen default, whose windows get
// frames once they are shown, and one of another DPI without frames.
bool ScreenGivesFrames() { return !qgetenv("QT_QPA_PLATFORM").contains("unframed"); }

TEST(Twips, FactorsComeFromTheLogicalDpi) {
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const TwipsPerPixel t = ScreenTwipsPerPixel();
  EXPECT_FLOAT_EQ(t.x, 1440.0f / static_cast<float>(screen.logicalDotsPerInchX()));
  EXPECT_FLOAT_EQ(t.y, 1440.0f / static_cast<float>(screen.logicalDotsPerInchY()));
  EXPECT_FLOAT_EQ(ScreenWidthTwips(), static_cast<float>(screen.geometry().width()) * t.x);
  EXPECT_FLOAT_EQ(ScreenHeightTwips(), static_cast<float>(screen.geometry().height()) * t.y);
  for (int pixels : {0, 1, 299, 300, 1280}) {
    EXPECT_EQ(PixelsX(TwipsX(pixels)), pixels);
    EXPECT_EQ(PixelsY(TwipsY(pixels)), pixels);
  }
}

TEST(Twips, ControlsGoToTheNearestPixels) {
  const TwipsPerPixel t = ScreenTwipsPerPixel();
  QWidget parent;
  QWidget control(&parent);
  PlaceControl(control, 630.0f, 400.0f, 960.0f, 420.0f);
  EXPECT_EQ(control.geometry(),
            QRect(qRound(630.0f / t.x), qRound(400.0f / t.y), qRound(960.0f / t.x), qRound(420.0f / t.y)));
  // Half a pixel rounds up: 7.5 twips at 15 twips per pixel is one pixel.
  EXPECT_EQ(PixelsX(t.x * 2.5f), 3);
}

TEST(FrameGeometry, AWindowNeverShownIsItsClientArea) {
  QWidget w;
  w.setFixedSize(200, 100);
  WatchFrame(w);
  SetFrameLeft(w, TwipsX(30));
  SetFrameTop(w, TwipsY(40));
  EXPECT_EQ(w.pos(), QPoint(30, 40));
  EXPECT_FLOAT_EQ(FrameLeft(w), TwipsX(30));
  EXPECT_FLOAT_EQ(FrameTop(w), TwipsY(40));
  EXPECT_FLOAT_EQ(FrameWidth(w), TwipsX(200));
  EXPECT_FLOAT_EQ(FrameHeight(w), TwipsY(100));
  SetFrameWidth(w, TwipsX(310));
  SetFrameHeight(w, TwipsY(320));
  EXPECT_EQ(w.size(), QSize(310, 320));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the border stays fixed";
}

TEST(FrameGeometry, AShownWindowMeasuresItsFrameAndKeepsItWhileHidden) {
  QWidget w;
  w.setFixedSize(200, 100);
  QSignalSpy framed(&WatchFrame(w), &FrameWatch::MarginsChanged);
  SetFrameLeft(w, TwipsX(30));
  SetFrameTop(w, TwipsY(40));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QMargins m = w.windowHandle()->frameMargins();
  EXPECT_EQ(!m.isNull(), ScreenGivesFrames());
  EXPECT_EQ(framed.count(), m.isNull() ? 0 : 1);
  EXPECT_EQ(FrameMargins(w), m);
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(30, 40)) << "the frame, not the client area, is placed";
  const float width = TwipsX(200 + m.left() + m.right());
  const float height = TwipsY(100 + m.top() + m.bottom());
  EXPECT_FLOAT_EQ(FrameWidth(w), width);
  EXPECT_FLOAT_EQ(FrameHeight(w), height);

  w.hide();
  EXPECT_EQ(FrameMargins(w), m);
  EXPECT_FLOAT_EQ(FrameWidth(w), width);
  EXPECT_FLOAT_EQ(FrameHeight(w), height);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(framed.count(), m.isNull() ? 0 : 1) << "the same frame again is nothing new";

  // Writing the outer size keeps the frame's thickness.
  SetFrameWidth(w, width + TwipsX(10));
  SetFrameHeight(w, height + TwipsY(20));
  EXPECT_EQ(w.size(), QSize(210, 120));
  SetFrameLeft(w, TwipsX(50));
  SetFrameTop(w, TwipsY(60));
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(50, 60));
  EXPECT_FLOAT_EQ(FrameLeft(w), TwipsX(50));
  EXPECT_FLOAT_EQ(FrameTop(w), TwipsY(60));
}

}  // namespace
}  // namespace miravel
