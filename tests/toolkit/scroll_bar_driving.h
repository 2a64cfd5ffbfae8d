#pragma once
// Drives a scroll bar with the mouse as a user does: the parts of the bar come
// from its style, and the mouse events carry the buttons held.

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace miravel {

inline QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Presses the box, moves it down by each of the offsets in turn, and lets go
// at the last one; `during` runs after every move.
template <class During>
void DragScrollBox(QScrollBar& bar, std::initializer_list<int> offsets, During during) {
  const QPoint grip = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
  SendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
  QPoint at = grip;
  for (int dy : offsets) {
    at = grip + QPoint(0, dy);
    SendMouse(bar, QEvent::MouseMove, at, Qt::LeftButton);
    during();
  }
  SendMouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

}  // namespace miravel
