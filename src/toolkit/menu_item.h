#pragma once
// A menu item with a tick that only code changes: choosing the item raises
// Click and leaves the tick as it was, for the handler to set.

#include <QAction>
#include <optional>

class QMenu;

namespace miravel {

class MenuItem : public QAction {
  Q_OBJECT

 public:
  // An item with a tick (ticked or not) shows it; one without never does.
  MenuItem(const QString& name, const QString& caption, std::optional<bool> tick, QObject* parent);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool ticked) { setChecked(ticked); }

 signals:
  void Click();
};

// Appends an item named `name` with the caption (UTF-8, "&" before the access
// key) to the menu, which owns it.
MenuItem* AddMenuItem(QMenu& menu, const char* name, const char* caption, std::optional<bool> tick = std::nullopt);

}  // namespace miravel
