#pragma once
// The view window: the figure's 300 × 300 pixel surface, retained in a backing
// image and painted from it one to one whenever the window shows, so that a
// figure drawn while the window was hidden is there when it is shown again.

#include <QWidget>

#include "render/view_surface.h"

namespace miravel {

class Form2 : public QWidget {
 public:
  Form2();

  ViewSurface& Surface() { return surface_; }
  const ViewSurface& Surface() const { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ViewSurface surface_;
};

}  // namespace miravel
