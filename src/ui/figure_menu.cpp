#include "ui/figure_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <optional>
#include <utility>

#include "toolkit/menu_item.h"

namespace miravel {

QMenu& AddContextMenu(QWidget& widget, const char* name) {
  auto* menu = new QMenu(&widget);
  menu->setObjectName(QString::fromLatin1(name));
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  // A popup, not a modal loop: the click's handler returns at once and the
  // chosen item's Click comes later from the event loop.
  QObject::connect(&widget, &QWidget::customContextMenuRequested, menu,
                   [&widget, menu](const QPoint& at) { menu->popup(widget.mapToGlobal(at)); });
  return *menu;
}

MenuItem* AddCopyFigureItem(QMenu& menu, const char* name, std::function<QImage()> figure) {
  MenuItem* item = AddMenuItem(menu, name, "&Copy figure");
  QObject::connect(item, &MenuItem::Click, &menu,
                   [figure = std::move(figure)] { QGuiApplication::clipboard()->setImage(figure()); });
  return item;
}

}  // namespace miravel
