#include "toolkit/menu_item.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace miravel {
namespace {

TEST(MenuItem, ChoosingRaisesClickAndLeavesTheTickToCode) {
  MenuItem ticked(QStringLiteral("MenuFileView"), QStringLiteral("&View window"), true, nullptr);
  QSignalSpy clicks(&ticked, &MenuItem::Click);
  bool tickSeen = false;
  QObject::connect(&ticked, &MenuItem::Click, &ticked, [&] { tickSeen = ticked.Checked(); });
  ticked.trigger();
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(tickSeen) << "the handler sees the tick as it was";
  EXPECT_TRUE(ticked.Checked());
  ticked.SetChecked(false);
  ticked.trigger();
  EXPECT_FALSE(ticked.Checked());
  EXPECT_EQ(clicks.count(), 2);
}

TEST(MenuItem, NameCaptionAndTickAtDesignTime) {
  MenuItem unticked(QStringLiteral("MenuOptionGray"), QStringLiteral("&Gray scale"), false, nullptr);
  MenuItem plain(QStringLiteral("MenuFileExit"), QStringLiteral("E&xit"), std::nullopt, nullptr);
  EXPECT_EQ(unticked.objectName(), QStringLiteral("MenuOptionGray"));
  EXPECT_EQ(unticked.text(), QStringLiteral("&Gray scale"));
  EXPECT_TRUE(unticked.isCheckable());
  EXPECT_FALSE(unticked.Checked());
  EXPECT_FALSE(plain.isCheckable()) << "an item without a tick shows none";
  EXPECT_TRUE(plain.shortcut().isEmpty());
  QSignalSpy clicks(&plain, &MenuItem::Click);
  plain.trigger();
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace miravel
