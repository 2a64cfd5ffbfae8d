#pragma once
// The right-click menu of a window that shows a figure, and its "&Copy figure"
// item, which puts the figure's image on the clipboard.

#include <QImage>
#include <functional>

class QMenu;
class QWidget;

namespace miravel {

class MenuItem;

// A menu that opens where the user right-clicks the widget; the widget owns it.
QMenu& AddContextMenu(QWidget& widget, const char* name);

// "&Copy figure": the image that figure() gives, as it stands, to the clipboard.
MenuItem* AddCopyFigureItem(QMenu& menu, const char* name, std::function<QImage()> figure);

}  // namespace miravel
