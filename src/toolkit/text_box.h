#pragma once
// A one-line text box whose LostFocus is raised only when the focus moves from
// it to another control of the same window: by Tab, Backtab, a click or code.
// Opening a menu, a dialog coming up, another window being activated and the
// window closing or being destroyed raise nothing.

#include <QLineEdit>

namespace miravel {

class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(const QString& text, QWidget* parent = nullptr);

 signals:
  void LostFocus();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace miravel
