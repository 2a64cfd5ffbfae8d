#include "ui/figure_view.h"

#include <QPainter>
#include <utility>

#include "render/view_surface.h"

namespace miravel {

FigureView::FigureView(QWidget* parent) : QWidget(parent) {
  setFixedSize(ViewSurface::kSize, ViewSurface::kSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FigureView::SetImage(QImage image) {
  image_ = std::move(image);
  update();
}

// Until the first figure the window's own colour shows.
void FigureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.drawImage(0, 0, image_);
}

}  // namespace miravel
