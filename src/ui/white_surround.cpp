#include "ui/white_surround.h"

#include <vector>

namespace miravel {

namespace {

constexpr Pixel kWhite = 0xFFFFFFFFu;

}  // namespace

// A flood over the four neighbours from every background pixel of the edge;
// the outline, 8-connected or thicker, stops a 4-connected flood.
void WhitenSurround(PixelBuffer& picture, Pixel background) {
  const int w = picture.Width(), h = picture.Height();
  if (w <= 0 || h <= 0 || background == kWhite) return;
  std::vector<std::pair<int, int>> due;
  const auto visit = [&](int x, int y) {
    Pixel& p = picture.Row(y)[x];
    if (p != background) return;
    p = kWhite;
    due.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!due.empty()) {
    const auto [x, y] = due.back();
    due.pop_back();
    if (x > 0) visit(x - 1, y);
    if (x + 1 < w) visit(x + 1, y);
    if (y > 0) visit(x, y - 1);
    if (y + 1 < h) visit(x, y + 1);
  }
}

}  // namespace miravel
