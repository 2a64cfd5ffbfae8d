#pragma once
// A menu item with a tick that only code changes: choosing the item raises
// Click and leaves the tick as it was, for the handler to set.

#include <QAction>
#include <optional>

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

}  // namespace miravel
