#pragma once
// A fixed 300 × 300 pixel picture of a figure, painted one to one from the
// image it was last given, so that it shows the same pixels that are copied.

#include <QImage>
#include <QWidget>

namespace miravel {

class FigureView : public QWidget {
 public:
  explicit FigureView(QWidget* parent = nullptr);

  const QImage& Image() const { return image_; }
  void SetImage(QImage image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace miravel
