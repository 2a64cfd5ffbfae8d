#include "toolkit/scroll_bar.h"

#include <algorithm>

namespace miravel {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  // Without tracking a drag moves only the box; the value follows once, when
  // the box is let go.
  setTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::sliderMoved, this, &ScrollBar::Scroll);
  connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::Change);
}

std::int16_t ScrollBar::Value() const { return static_cast<std::int16_t>(isSliderDown() ? sliderPosition() : value()); }

void ScrollBar::SetValue(int value) { setValue(std::clamp(value, minimum(), maximum())); }

}  // namespace miravel
