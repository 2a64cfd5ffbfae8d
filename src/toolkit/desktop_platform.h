#pragma once
// The platform of the running program: Qt's standard dialogs, the display's
// bell and the application's event loop.

#include "toolkit/platform.h"

namespace miravel {

class DesktopPlatform final : public Platform {
 public:
  QString InputBox(QWidget* owner, const QString& prompt, const QString& title) override;
  void MsgBox(QWidget* owner, const QString& text, const QString& title) override;
  void MessageBeep() override;
  void End() override;
};

}  // namespace miravel
