#include "toolkit/refuse_user_close.h"

#include <QEvent>
#include <QWidget>

namespace miravel {

namespace {

class CloseRefusal : public QObject {
 public:
  explicit CloseRefusal(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    return false;
  }
};

}  // namespace

void RefuseUserClose(QWidget& window) { new CloseRefusal(window); }

}  // namespace miravel
