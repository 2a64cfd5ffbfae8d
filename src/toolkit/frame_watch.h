#pragma once
// A window manager frames a window only after it has mapped it: until then the
// platform reports no frame, and while the window is hidden it reports none
// again. The watch learns a window's frame margins once they are known and
// keeps them, so that the outer size of a window is right whether it is shown
// or hidden.

#include <QMargins>
#include <QObject>

class QWidget;

namespace miravel {

class FrameWatch : public QObject {
  Q_OBJECT

 public:
  // The watch becomes a child of the window and lives as long as it does.
  explicit FrameWatch(QWidget& window);

  // The margins learned last; none while the window has never been framed.
  QMargins Margins() const { return margins_; }

 signals:
  // The window has been framed, or framed anew with other margins.
  void MarginsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Learn();

  QWidget& window_;
  QMargins margins_;
};

// The watch of a window, made at the first call.
FrameWatch& WatchFrame(QWidget& window);

}  // namespace miravel
