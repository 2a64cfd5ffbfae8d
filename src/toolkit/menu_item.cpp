#include "toolkit/menu_item.h"

#include <QMenu>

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

MenuItem* AddMenuItem(QMenu& menu, const char* name, const char* caption, std::optional<bool> tick) {
  auto* item = new MenuItem(QString::fromLatin1(name), QString::fromUtf8(caption), tick, &menu);
  menu.addAction(item);
  return item;
}

}  // namespace miravel
