#include "toolkit/check_box.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace miravel {
namespace {

TEST(CheckBox, ClickWhenCodeWritesAnotherValueOnly) {
  CheckBox box(QStringLiteral("Use 2V"));
  QSignalSpy clicks(&box, &CheckBox::Click);
  EXPECT_EQ(box.Value(), 0);
  box.SetValue(0);
  EXPECT_EQ(clicks.count(), 0);
  box.SetValue(1);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(box.Value(), 1);
  box.SetValue(1);
  EXPECT_EQ(clicks.count(), 1);
  box.SetValue(0);
  EXPECT_EQ(clicks.count(), 2);
}

TEST(CheckBox, ClickWhenTheUserTogglesIt) {
  CheckBox box(QStringLiteral("Use 2V"));
  box.resize(100, 25);
  box.show();
  QSignalSpy clicks(&box, &CheckBox::Click);
  // Near the indicator: a wide check box reacts only there and on its text.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
  EXPECT_EQ(box.Value(), 1);
  ASSERT_EQ(clicks.count(), 1);
  // The value is already the new one when Click is raised.
  int seen = -1;
  QObject::connect(&box, &CheckBox::Click, &box, [&] { seen = box.Value(); });
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(seen, 0);
}

}  // namespace
}  // namespace miravel
