#include "toolkit/desktop_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace miravel {
namespace {

// The real dialogs block: the answer comes from the event loop they run.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

TEST(DesktopPlatform, InputBoxReturnsTheTypedTextAndShowsThePromptsLines) {
  DesktopPlatform platform;
  QString label;
  WhenShown<QInputDialog>([&](QInputDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Image quality"));
    EXPECT_TRUE(d.textValue().isEmpty());
    label = d.labelText();
    d.setTextValue(QStringLiteral("7x"));
    d.accept();
  });
  EXPECT_EQ(platform.InputBox(nullptr, QStringLiteral("one\r\n\ntwo"), QStringLiteral("Image quality")),
            QStringLiteral("7x"));
  EXPECT_EQ(label, QStringLiteral("one\n\ntwo")) << "CR LF is one line break";
}

TEST(DesktopPlatform, InputBoxCancelledReturnsAnEmptyText) {
  DesktopPlatform platform;
  WhenShown<QInputDialog>([](QInputDialog& d) {
    d.setTextValue(QStringLiteral("3"));
    d.reject();
  });
  EXPECT_EQ(platform.InputBox(nullptr, QStringLiteral("prompt"), QStringLiteral("title")), QString());
}

TEST(DesktopPlatform, MessageBoxHasTheInformationIconAndOneOkButton) {
  DesktopPlatform platform;
  bool seen = false;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    seen = true;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Miravel"));
    EXPECT_EQ(box.text(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(box.icon(), QMessageBox::Information);
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->click();
  });
  platform.MsgBox(nullptr, QStringLiteral("first\r\nsecond"), QStringLiteral("About Miravel"));
  EXPECT_TRUE(seen);
}

TEST(DesktopPlatform, EndMakesTheEventLoopReturn) {
  DesktopPlatform platform;
  QTimer::singleShot(0, [&] { platform.End(); });
  // Only a failing End lets the guard end the loop, with another code.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace miravel
