#pragma once
// Twips, 1/1440 inch: the unit of window geometry. The screen's logical DPI
// turns them into pixels, so a layout keeps its size in inches at any DPI.

class QWidget;

namespace miravel {

struct TwipsPerPixel {
  float x;
  float y;
};

// 1440 / the primary screen's logical DPI, horizontally and vertically.
TwipsPerPixel ScreenTwipsPerPixel();

// The primary screen's full size in twips.
float ScreenWidthTwips();
float ScreenHeightTwips();

// The nearest whole pixel to a length or coordinate in twips.
int PixelsX(float twips);
int PixelsY(float twips);
float TwipsX(int pixels);
float TwipsY(int pixels);

// Puts a control at its place in its window's client area, given in twips.
void PlaceControl(QWidget& control, float left, float top, float width, float height);

}  // namespace miravel
