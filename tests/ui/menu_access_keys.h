#pragma once
// The access keys of a window's menus, walked as a keyboard user reaches them:
// the menu bar's titles, then every menu and submenu in turn.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace miravel {

// The character after the lone "&" of a caption ("&&" is a plain "&"), in
// lower case; a null character when there is none.
inline QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

// Every fault of the window's menus: an item without an access key, or two
// items of one menu (or two titles of the menu bar) with the same key, each
// as "MenuName: 'p' Accessory &plate / &Parallel polars".
inline std::vector<std::string> AccessKeyFaults(const QWidget& window) {
  std::vector<std::string> faults;
  const auto check = [&faults](const QString& where, const QList<QAction*>& actions) {
    std::map<QChar, QString> seen;
    for (const QAction* action : actions) {
      if (action->isSeparator() || !action->isVisible()) continue;
      const QChar key = AccessKey(action->text());
      if (key.isNull()) {
        faults.push_back(where.toStdString() + ": no key for " + action->text().toStdString());
        continue;
      }
      const auto [at, fresh] = seen.emplace(key, action->text());
      if (!fresh) {
        faults.push_back(where.toStdString() + ": '" + QString(key).toStdString() + "' " + at->second.toStdString() +
                         " / " + action->text().toStdString());
      }
    }
  };
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
    check(QStringLiteral("menu bar"), bar->actions());
  for (const QMenu* menu : window.findChildren<QMenu*>()) check(menu->objectName(), menu->actions());
  return faults;
}

}  // namespace miravel
