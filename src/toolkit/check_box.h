#pragma once
// A check box whose Click is raised whenever its value changes: when the user
// ticks or unticks it and when code writes a value other than the present one.

#include <QCheckBox>

namespace miravel {

class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

  // 0 unticked, 1 ticked.
  int Value() const { return isChecked() ? 1 : 0; }
  void SetValue(int value) { setChecked(value != 0); }

 signals:
  void Click();
};

}  // namespace miravel
