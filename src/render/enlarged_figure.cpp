#include "render/enlarged_figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace miravel {

namespace {

// Where pixel i of the larger side falls among the n pixels of the figure:
// (i + ½)·n/side − ½, clamped to the outer pixels' centres; the first of the
// two pixels it lies between and its weight on the second.
struct Tap {
  int first;
  double weight;
};

std::vector<Tap> TapsOf(int n, int side) {
  std::vector<Tap> taps(static_cast<std::size_t>(side));
  for (int i = 0; i < side; ++i) {
    const double u = std::clamp((i + 0.5) * n / side - 0.5, 0.0, n - 1.0);
    const int first = std::min(static_cast<int>(u), std::max(n - 2, 0));
    taps[static_cast<std::size_t>(i)] = {first, n > 1 ? u - first : 0.0};
  }
  return taps;
}

unsigned Mix(unsigned a, unsigned b, unsigned c, unsigned d, double wx, double wy) {
  const double top = a + wx * (double(b) - a), bottom = c + wx * (double(d) - c);
  return static_cast<unsigned>(std::lround(top + wy * (bottom - top)));
}

}  // namespace

PixelBuffer EnlargedFigure(const PixelBuffer& figure, int side) {
  const int n = figure.Width();
  if (side == n) return figure;
  const std::vector<Tap> taps = TapsOf(n, side);
  PixelBuffer out(side, side);
  const int second = n > 1 ? 1 : 0;
  for (int j = 0; j < side; ++j) {
    const Tap& ty = taps[static_cast<std::size_t>(j)];
    const Pixel* above = figure.Row(ty.first);
    const Pixel* below = figure.Row(ty.first + second);
    Pixel* line = out.Row(j);
    for (int i = 0; i < side; ++i) {
      const Tap& tx = taps[static_cast<std::size_t>(i)];
      const Pixel a = above[tx.first], b = above[tx.first + second], c = below[tx.first], d = below[tx.first + second];
      line[i] = Rgb(Mix(Red(a), Red(b), Red(c), Red(d), tx.weight, ty.weight),
                    Mix(Green(a), Green(b), Green(c), Green(d), tx.weight, ty.weight),
                    Mix(Blue(a), Blue(b), Blue(c), Blue(d), tx.weight, ty.weight));
    }
  }
  return out;
}

}  // namespace miravel
