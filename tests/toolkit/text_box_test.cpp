#include "toolkit/text_box.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace miravel {
namespace {

// A window with two text boxes, a button and a menu.
struct FocusWindow {
  FocusWindow() {
    auto* client = new QWidget(&window);
    auto* layout = new QVBoxLayout(client);
    first = new TextBox(QStringLiteral("1"), client);
    second = new TextBox(QStringLiteral("2"), client);
    button = new QPushButton(QStringLiteral("button"), client);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(button);
    window.setCentralWidget(client);
    menu = window.menuBar()->addMenu(QStringLiteral("&Option"));
    menu->addAction(QStringLiteral("&Gray scale"));
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::OtherFocusReason);
  }

  QMainWindow window;
  TextBox* first = nullptr;
  TextBox* second = nullptr;
  QPushButton* button = nullptr;
  QMenu* menu = nullptr;
};

TEST(TextBoxLostFocus, RaisedWhenFocusMovesToAnotherControlOfTheWindow) {
  FocusWindow w;
  QSignalSpy lost(w.first, &TextBox::LostFocus);
  ASSERT_TRUE(w.first->hasFocus());
  QTest::keyClick(w.first, Qt::Key_Tab);
  EXPECT_TRUE(w.second->hasFocus());
  EXPECT_EQ(lost.count(), 1) << "Tab";
  QSignalSpy lostSecond(w.second, &TextBox::LostFocus);
  QTest::keyClick(w.second, Qt::Key_Backtab);
  EXPECT_EQ(lostSecond.count(), 1) << "Backtab";
  QTest::mouseClick(w.second, Qt::LeftButton);
  EXPECT_TRUE(w.second->hasFocus());
  EXPECT_EQ(lost.count(), 2) << "a click on another field";
  w.button->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(lostSecond.count(), 2) << "code moving the focus";
}

TEST(TextBoxLostFocus, NotRaisedWhenAMenuOpens) {
  FocusWindow w;
  QSignalSpy lost(w.first, &TextBox::LostFocus);
  QMenuBar* bar = w.window.menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.menu->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.menu));
  QTest::keyClick(w.menu, Qt::Key_Escape);
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_EQ(lost.count(), 0);
  QTest::keyClick(&w.window, Qt::Key_O, Qt::AltModifier);  // the menu's access key
  EXPECT_EQ(lost.count(), 0);
}

TEST(TextBoxLostFocus, NotRaisedWhenADialogComesUpOrAnotherWindowIsActivated) {
  FocusWindow w;
  QSignalSpy lost(w.first, &TextBox::LostFocus);
  {
    QDialog dialog(&w.window);
    auto* answer = new QLineEdit(&dialog);
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    // A dialog counts as an active window as soon as its owner is: wait for
    // the dialog itself to become the active window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
    answer->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(answer->hasFocus());
  }
  EXPECT_EQ(lost.count(), 0) << "a dialog";
  QWidget other;
  auto* otherBox = new TextBox(QStringLiteral("x"), &other);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
  otherBox->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(lost.count(), 0) << "another window";
}

TEST(TextBoxLostFocus, NotRaisedWhenTheWindowClosesOrIsDestroyed) {
  auto w = std::make_unique<FocusWindow>();
  int lost = 0;
  QObject::connect(w->first, &TextBox::LostFocus, [&] { ++lost; });
  w->window.close();
  EXPECT_EQ(lost, 0) << "closing";
  w->window.show();
  w->window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w->window));
  w->first->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(w->first->hasFocus());
  w.reset();
  EXPECT_EQ(lost, 0) << "destroying the window with the box focused";
}

}  // namespace
}  // namespace miravel
