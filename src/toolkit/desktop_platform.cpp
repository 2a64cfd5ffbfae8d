#include "toolkit/desktop_platform.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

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

void DesktopPlatform::MsgBox(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, Lines(text), QMessageBox::Ok, owner);
  box.exec();
}

void DesktopPlatform::MessageBeep() { QApplication::beep(); }

void DesktopPlatform::End() { QCoreApplication::exit(0); }

}  // namespace miravel
