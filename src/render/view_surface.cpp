#include "render/view_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace miravel {

ViewSurface::ViewSurface() : image_(kSize, kSize, QImage::Format_RGB32) {
  brushes_.push_back({kStockBrush, kFill});
  Clear();
}

void ViewSurface::Clear() { image_.fill(kBackground); }

void ViewSurface::Circle(float cx, float cy, float radius, QRgb outline) {
  // A pixel belongs to the outline when its distance from the centre is within
  // half a pixel of the radius, to the inside when it is nearer.
  const double inner = radius - 0.5, outer = radius + 0.5;
  if (!std::isfinite(inner) || outer < 0.0) return;
  for (int y = 0; y < kSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - double{cx}, dy = y - double{cy};
      const double d2 = dx * dx + dy * dy;
      if (d2 > outer * outer) continue;
      line[x] = (inner > 0.0 && d2 <= inner * inner) ? kFill : outline;
    }
  }
}

const ViewSurface::Brush* ViewSurface::Find(BrushHandle handle) const {
  for (const Brush& b : brushes_)
    if (b.handle == handle) return &b;
  return nullptr;
}

BrushHandle ViewSurface::CreateSolidBrush(QRgb colour) {
  const BrushHandle handle = nextHandle_++;
  ++brushesMade_;
  brushes_.push_back({handle, colour | 0xFF000000u});
  return handle;
}

BrushHandle ViewSurface::SelectObject(BrushHandle brush) {
  if (Find(brush) == nullptr) return 0;
  return std::exchange(selected_, brush);
}

bool ViewSurface::DeleteObject(BrushHandle brush) {
  if (brush == kStockBrush || brush == selected_) return false;
  const auto it = std::find_if(brushes_.begin(), brushes_.end(), [&](const Brush& b) { return b.handle == brush; });
  if (it == brushes_.end()) return false;
  brushes_.erase(it);
  return true;
}

int ViewSurface::AliveBrushes() const { return static_cast<int>(brushes_.size()) - 1; }

void ViewSurface::FillClipped(double left, double top, double right, double bottom, QRgb colour) {
  // Bounds are clipped in double first, so far-off rectangles never overflow.
  const int x0 = static_cast<int>(std::clamp(left, 0.0, double{kSize}));
  const int x1 = static_cast<int>(std::clamp(right, 0.0, double{kSize}));
  const int y0 = static_cast<int>(std::clamp(top, 0.0, double{kSize}));
  const int y1 = static_cast<int>(std::clamp(bottom, 0.0, double{kSize}));
  for (int y = y0; y < y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x0, line + x1, colour);
  }
}

bool ViewSurface::PatBlt(int left, int top, int width, int height, RasterOp op) {
  QRgb colour = 0xFF000000u;
  if (op == RasterOp::PatCopy) {
    const Brush* b = Find(selected_);
    colour = b->colour;
  } else if (op != RasterOp::Blackness) {
    return false;
  }
  // A negative extent runs from the given corner back towards the origin.
  double l = left, t = top, r = static_cast<double>(left) + width, b = static_cast<double>(top) + height;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  FillClipped(l, t, r, b, colour);
  return true;
}

void ViewSurface::SetDrawWidth(int width) { drawWidth_ = std::max(width, 1); }

void ViewSurface::Point(float x, float y, QRgb colour) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  colour |= 0xFF000000u;
  if (drawWidth_ <= 1) {
    FillClipped(std::floor(x), std::floor(y), std::floor(x) + 1.0, std::floor(y) + 1.0, colour);
    return;
  }
  // Pixel (i, j) is covered when its position lies within the dot's radius.
  const double r = drawWidth_ / 2.0;
  const int x0 = static_cast<int>(std::clamp(std::ceil(x - r), 0.0, double{kSize}));
  const int x1 = static_cast<int>(std::clamp(std::floor(x + r) + 1.0, 0.0, double{kSize}));
  const int y0 = static_cast<int>(std::clamp(std::ceil(y - r), 0.0, double{kSize}));
  const int y1 = static_cast<int>(std::clamp(std::floor(y + r) + 1.0, 0.0, double{kSize}));
  for (int j = y0; j < y1; ++j) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(j));
    for (int i = x0; i < x1; ++i) {
      const double dx = i - double{x}, dy = j - double{y};
      if (dx * dx + dy * dy <= r * r) line[i] = colour;
    }
  }
}

}  // namespace miravel
