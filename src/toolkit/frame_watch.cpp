#include "toolkit/frame_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace miravel {

FrameWatch::FrameWatch(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
  Learn();
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
  // The platform tells of a new frame with the move of the client area that
  // the framing causes; a show or resize may come with known margins too.
  if (watched == &window_) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) Learn();
  }
  return false;
}

void FrameWatch::Learn() {
  if (!window_.isVisible() || window_.windowHandle() == nullptr) return;
  const QMargins margins = window_.windowHandle()->frameMargins();
  // No frame on a window that has had one is the moment between mapping and
  // framing, not a window that lost its decoration.
  if (margins.isNull() || margins == margins_) return;
  margins_ = margins;
  emit MarginsChanged();
}

FrameWatch& WatchFrame(QWidget& window) {
  if (auto* watch = window.findChild<FrameWatch*>(QString(), Qt::FindDirectChildrenOnly)) return *watch;
  return *new FrameWatch(window);
}

}  // namespace miravel
