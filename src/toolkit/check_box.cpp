#include "toolkit/check_box.h"

namespace miravel {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  connect(this, &QAbstractButton::toggled, this, &CheckBox::Click);
}

}  // namespace miravel
