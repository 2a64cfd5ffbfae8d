#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace miravel {

namespace {

constexpr float kTwipsPerInch = 1440.0f;

const QScreen& PrimaryScreen() { return *QGuiApplication::primaryScreen(); }

int NearestPixel(float twips, float twipsPerPixel) {
  return static_cast<int>(std::lround(double{twips} / double{twipsPerPixel}));
}

}  // namespace

TwipsPerPixel ScreenTwipsPerPixel() {
  const QScreen& screen = PrimaryScreen();
  return {kTwipsPerInch / static_cast<float>(screen.logicalDotsPerInchX()),
          kTwipsPerInch / static_cast<float>(screen.logicalDotsPerInchY())};
}

float ScreenWidthTwips() { return TwipsX(PrimaryScreen().geometry().width()); }
float ScreenHeightTwips() { return TwipsY(PrimaryScreen().geometry().height()); }

int PixelsX(float twips) { return NearestPixel(twips, ScreenTwipsPerPixel().x); }
int PixelsY(float twips) { return NearestPixel(twips, ScreenTwipsPerPixel().y); }
float TwipsX(int pixels) { return static_cast<float>(pixels) * ScreenTwipsPerPixel().x; }
float TwipsY(int pixels) { return static_cast<float>(pixels) * ScreenTwipsPerPixel().y; }

void PlaceControl(QWidget& control, float left, float top, float width, float height) {
  control.setGeometry(PixelsX(left), PixelsY(top), PixelsX(width), PixelsY(height));
}

}  // namespace miravel
