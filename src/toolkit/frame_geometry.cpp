#include "toolkit/frame_geometry.h"

#include <QWidget>
#include <QWindow>

#include "toolkit/frame_watch.h"
#include "toolkit/twips.h"

namespace miravel {

namespace {

int FrameWidthPixels(const QWidget& window) {
  const QMargins m = FrameMargins(window);
  return window.width() + m.left() + m.right();
}

int FrameHeightPixels(const QWidget& window) {
  const QMargins m = FrameMargins(window);
  return window.height() + m.top() + m.bottom();
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  if (window.isVisible() && window.windowHandle() != nullptr) {
    const QMargins live = window.windowHandle()->frameMargins();
    if (!live.isNull()) return live;
  }
  if (const auto* watch = window.findChild<FrameWatch*>(QString(), Qt::FindDirectChildrenOnly)) {
    return watch->Margins();
  }
  return {};
}

// A top-level window's position is its frame's, shown or hidden: that is what
// QWidget::pos() and move() mean for a window.
float FrameLeft(const QWidget& window) { return TwipsX(window.pos().x()); }
float FrameTop(const QWidget& window) { return TwipsY(window.pos().y()); }
float FrameWidth(const QWidget& window) { return TwipsX(FrameWidthPixels(window)); }
float FrameHeight(const QWidget& window) { return TwipsY(FrameHeightPixels(window)); }

void SetFrameLeft(QWidget& window, float twips) { window.move(PixelsX(twips), window.pos().y()); }
void SetFrameTop(QWidget& window, float twips) { window.move(window.pos().x(), PixelsY(twips)); }

void SetFrameWidth(QWidget& window, float twips) {
  const QMargins m = FrameMargins(window);
  window.setFixedSize(PixelsX(twips) - m.left() - m.right(), window.height());
}

void SetFrameHeight(QWidget& window, float twips) {
  const QMargins m = FrameMargins(window);
  window.setFixedSize(window.width(), PixelsY(twips) - m.top() - m.bottom());
}

}  // namespace miravel
