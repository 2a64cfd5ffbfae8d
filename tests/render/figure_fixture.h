#pragma once
// Settings and surface for figure tests, starting from the operate window's
// state after start-up.

#include <gtest/gtest.h>

#include "render/draw_figure.h"

namespace miravel::testing_support {

struct Figure {
  SettingsValues settings;
  ViewSurface surface;

  Figure& Indices(const char* a, const char* b, const char* g) {
    settings.text[kAlphaField] = a;
    settings.text[kBetaField] = b;
    settings.text[kGammaField] = g;
    settings.useTwoV = false;
    return *this;
  }
  Figure& Set(Field f, const char* text) {
    settings.text[f] = text;
    return *this;
  }
  FigureReport Draw(bool marks = false) { return DrawFigure(settings, surface, marks); }
  QRgb At(int x, int y) const { return surface.image().pixel(x, y) | 0xFF000000u; }
};

// What became of grid point (x, y); 99 when the drawing did not visit it.
inline std::int16_t MarkAt(const FigureReport& report, int x, int y) {
  for (const GridMark& m : report.marks)
    if (m.x == x && m.y == y) return m.k;
  return 99;
}

inline constexpr QRgb kBlack = 0xFF000000u;
inline constexpr QRgb kBlue = 0xFF0000FFu;
inline constexpr QRgb kWhite = 0xFFFFFFFFu;

}  // namespace miravel::testing_support
