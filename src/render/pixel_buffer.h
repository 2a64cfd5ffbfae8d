#pragma once
// A picture as the figures draw it: rows of 32-bit pixels 0xAARRGGBB, top row
// first, no padding. The desktop wraps one in a QImage (Format_RGB32) without
// copying; the web page hands its bytes to a canvas.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace miravel {

using Pixel = std::uint32_t;

// 0xFFRRGGBB from three 8-bit channels.
constexpr Pixel Rgb(unsigned r, unsigned g, unsigned b) {
  return 0xFF000000u | ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
}
constexpr unsigned Red(Pixel p) { return (p >> 16) & 0xFFu; }
constexpr unsigned Green(Pixel p) { return (p >> 8) & 0xFFu; }
constexpr unsigned Blue(Pixel p) { return p & 0xFFu; }

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, Pixel fill = 0xFF000000u)
      : width_(width),
        height_(height),
        pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bytes from one row to the next.
  int Stride() const { return width_ * static_cast<int>(sizeof(Pixel)); }

  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  const Pixel* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }
  void Fill(Pixel p) { pixels_.assign(pixels_.size(), p); }

  bool operator==(const PixelBuffer&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace miravel
