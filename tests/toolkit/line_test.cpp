#include "toolkit/line.h"

#include <gtest/gtest.h>

#include <QFrame>

#include "toolkit/twips.h"

namespace miravel {
namespace {

TEST(Line, HorizontalAndVerticalLinesOnePixelWide) {
  QWidget parent;
  QFrame* across = AddLine(parent, QStringLiteral("Line2"), 0.0f, 3510.0f, 2000.0f, 3510.0f);
  QFrame* down = AddLine(parent, QStringLiteral("Line3"), 2000.0f, 5300.0f, 2000.0f, 0.0f);
  EXPECT_EQ(across->objectName(), QStringLiteral("Line2"));
  EXPECT_EQ(across->frameShape(), QFrame::HLine);
  EXPECT_EQ(across->geometry(), QRect(0, PixelsY(3510.0f), PixelsX(2000.0f) + 1, 1));
  EXPECT_EQ(down->frameShape(), QFrame::VLine);
  EXPECT_EQ(down->geometry(), QRect(PixelsX(2000.0f), 0, 1, PixelsY(5300.0f) + 1));
  EXPECT_EQ(down->frameShadow(), QFrame::Plain);
  EXPECT_EQ(down->lineWidth(), 1);
}

}  // namespace
}  // namespace miravel
