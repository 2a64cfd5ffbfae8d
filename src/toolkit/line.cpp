#include "toolkit/line.h"

#include <QFrame>
#include <algorithm>

#include "toolkit/twips.h"

namespace miravel {

QFrame* AddLine(QWidget& parent, const QString& name, float x1, float y1, float x2, float y2) {
  auto* line = new QFrame(&parent);
  line->setObjectName(name);
  const int left = PixelsX(std::min(x1, x2));
  const int top = PixelsY(std::min(y1, y2));
  const int right = PixelsX(std::max(x1, x2));
  const int bottom = PixelsY(std::max(y1, y2));
  line->setFrameShape(top == bottom ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  line->setGeometry(left, top, right - left + 1, bottom - top + 1);
  return line;
}

}  // namespace miravel
