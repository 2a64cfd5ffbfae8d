#include "toolkit/loadable.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

namespace miravel {
namespace {

struct Counted {
  int created = 0;
  int loads = 0;
  Loadable<QWidget> window{[this] {
                             ++created;
                             return std::make_unique<QWidget>();
                           },
                           [this](QWidget&) { ++loads; }};
};

TEST(Loadable, LoadCreatesTheWindowHiddenAndRunsItsHandlerOnce) {
  Counted c;
  EXPECT_FALSE(c.window.IsLoaded());
  QWidget& w = c.window.Load();
  EXPECT_TRUE(c.window.IsLoaded());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(c.loads, 1);
  EXPECT_EQ(&c.window.Load(), &w) << "loading a loaded window makes no new one";
  EXPECT_EQ(c.created, 1);
  EXPECT_EQ(c.loads, 1) << "loading a loaded window runs no handler";
}

TEST(Loadable, ShowLoadsWhenNeededAndHideKeepsTheWindow) {
  Counted c;
  c.window.Show();
  ASSERT_TRUE(c.window.IsLoaded());
  EXPECT_TRUE(c.window->isVisible());
  EXPECT_EQ(c.loads, 1);
  c.window->setWindowTitle(QStringLiteral("kept"));
  c.window.Hide();
  EXPECT_TRUE(c.window.IsLoaded());
  EXPECT_FALSE(c.window->isVisible());
  c.window.Show();
  EXPECT_EQ(c.window->windowTitle(), QStringLiteral("kept"));
  EXPECT_EQ(c.loads, 1);
}

TEST(Loadable, UnloadDestroysAndAnotherLoadStartsAfresh) {
  Counted c;
  c.window.Show();
  QPointer<QWidget> first(&c.window.Load());
  c.window.Unload();
  EXPECT_FALSE(c.window.IsLoaded());
  EXPECT_TRUE(first.isNull());
  c.window.Hide();  // nothing to hide: no effect, no window made
  EXPECT_FALSE(c.window.IsLoaded());
  c.window.Load();
  EXPECT_EQ(c.created, 2);
  EXPECT_EQ(c.loads, 2);
  EXPECT_FALSE(c.window->isVisible());
}

}  // namespace
}  // namespace miravel
