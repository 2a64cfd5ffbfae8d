#include "toolkit/menu_item.h"

namespace miravel {

MenuItem::MenuItem(const QString& name, const QString& caption, std::optional<bool> tick, QObject* parent)
    : QAction(caption, parent) {
  setObjectName(name);
  if (tick) {
    setCheckable(true);
    setChecked(*tick);
  }
  // Qt flips a checkable item's tick before it reports the choice: flip it back.
  connect(this, &QAction::triggered, this, [this](bool ticked) {
    if (isCheckable()) setChecked(!ticked);
    emit Click();
  });
}

}  // namespace miravel
