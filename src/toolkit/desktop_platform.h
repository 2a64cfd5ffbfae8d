#pragma once
// The platform of the running program: Qt's standard dialogs, the display's
// bell and the application's event loop.

#include "toolkit/platform.h"

namespace miravel {

class DesktopPlatform final : public Platform {
 public:
  QString InputBox(QWidget* owner, const QString& prompt, const QString& title) override;
  std::optional<QString> AskValue(QWidget* owner, const QString& prompt, const QString& title, const QString& value,
                                  const ValueCheck& check) override;
  void MsgBox(QWidget* owner, const QString& text, const QString& title) override;
  void ErrorBox(QWidget* owner, const QString& text, const QString& title) override;
  std::optional<int> InputNumber(QWidget* owner, const QString& prompt, const QString& title, int value, int minimum,
                                 int maximum) override;
  SaveChoice SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                          const QStringList& filters) override;
  void MessageBeep() override;
  void End() override;
};

}  // namespace miravel
