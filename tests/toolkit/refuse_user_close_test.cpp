#include "toolkit/refuse_user_close.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace miravel {
namespace {

TEST(RefuseUserClose, TheWindowStaysUntilItIsDestroyed) {
  auto w = std::make_unique<QWidget>();
  RefuseUserClose(*w);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // Through the platform, as a window manager's close comes.
  w->windowHandle()->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  QPointer<QWidget> gone(w.get());
  w.reset();
  EXPECT_TRUE(gone.isNull());
}

}  // namespace
}  // namespace miravel
