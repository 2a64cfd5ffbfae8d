#pragma once
// A vertical scroll bar with two events: Scroll while the user drags the box,
// and Change once whenever the value has changed, by the user (arrows, track,
// keys, wheel, the end of a drag) or by code, never when code writes the
// present value. It takes the focus by Tab and by click.

#include <QScrollBar>
#include <cstdint>

namespace miravel {

class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ScrollBar(QWidget* parent = nullptr);

  // The value; while the box is dragged, the place the box has reached.
  std::int16_t Value() const;
  // A value outside minimum to maximum is taken as the nearer end.
  void SetValue(int value);

 signals:
  void Scroll();
  void Change();
};

}  // namespace miravel
