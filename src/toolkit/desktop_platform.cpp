#include "toolkit/desktop_platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "toolkit/value_dialog.h"

namespace miravel {

namespace {

// CR LF is one line break, as a lone LF is; Qt's labels know only LF.
QString Lines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

QString DesktopPlatform::InputBox(QWidget* owner, const QString& prompt, const QString& title) {
  bool ok = false;
  const QString text = QInputDialog::getText(owner, title, Lines(prompt), QLineEdit::Normal, QString(), &ok);
  return ok ? text : QString();
}

std::optional<QString> DesktopPlatform::AskValue(QWidget* owner, const QString& prompt, const QString& title,
                                                 const QString& value, const ValueCheck& check) {
  ValueDialog dialog(owner, Lines(prompt), title, value, check);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Text();
}

void DesktopPlatform::MsgBox(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, Lines(text), QMessageBox::Ok, owner);
  box.exec();
}

void DesktopPlatform::ErrorBox(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title, Lines(text), QMessageBox::Ok, owner);
  box.exec();
}

std::optional<int> DesktopPlatform::InputNumber(QWidget* owner, const QString& prompt, const QString& title, int value,
                                                int minimum, int maximum) {
  bool ok = false;
  const int n = QInputDialog::getInt(owner, title, Lines(prompt), value, minimum, maximum, 1, &ok);
  if (!ok) return std::nullopt;
  return n;
}

Platform::SaveChoice DesktopPlatform::SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                                   const QStringList& filters) {
  SaveChoice choice;
  // The dialog itself asks before a file that exists is replaced.
  choice.path =
      QFileDialog::getSaveFileName(owner, title, suggested, filters.join(QStringLiteral(";;")), &choice.filter);
  return choice;
}

void DesktopPlatform::MessageBeep() { QApplication::beep(); }

void DesktopPlatform::End() { QCoreApplication::exit(0); }

}  // namespace miravel
