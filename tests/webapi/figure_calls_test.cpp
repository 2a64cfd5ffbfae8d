// The figures the page draws through the C API: the same pixels as the
// desktop's drawing functions for the settings the page passes, with the
// polars, the light and the plate each reaching the colour figure, and the
// look-down presets aiming the view where the optics puts the axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "render/colour_figure.h"
#include "render/draw_figure.h"
#include "render/figure_inputs.h"
#include "render/view_surface.h"
#include "tests/webapi/api_state.h"

namespace miravel {
namespace {

constexpr int kSize = 65;  // the smallest odd size: one pixel holds the field's centre

struct Rgb8 {
  int r, g, b;
};

// The pixel (x, y) of RGBA bytes `width` pixels wide.
Rgb8 RgbaAt(const std::uint8_t* rgba, int width, int x, int y) {
  const std::uint8_t* p = rgba + 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x);
  return {p[0], p[1], p[2]};
}

// The API's RGBA bytes against a drawing's 0xAARRGGBB pixels; the first
// difference, or "".
std::string Difference(const std::uint8_t* rgba, const PixelBuffer& expected) {
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      const Pixel p = expected.At(x, y);
      const std::uint8_t* q = rgba + 4 * (static_cast<std::size_t>(y) * expected.Width() + x);
      if (q[0] != Red(p) || q[1] != Green(p) || q[2] != Blue(p) || q[3] != (p >> 24))
        return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return "";
}

struct Settings {
  std::array<std::string, 8> fields;
  double thicknessUm;
  int light;  // the page's order: white, sodium
  int plate;  // none, gypsum, mica
  bool parallel;
};

const std::array<std::string, 8> kStartUp{"1.544", "1.544", "1.553", "0", "40", "0", "0", "180"};
const std::array<std::string, 8> kBiaxialTilted{"1.5", "1.55", "1.6", "0", "60", "30", "25", "45"};

void Use(const Settings& s) {
  for (int field = 0; field < 8; ++field) SetField(field, s.fields[static_cast<std::size_t>(field)]);
  miravel_set_colour(s.thicknessUm, s.light, s.plate, s.parallel ? 1 : 0);
}

// The desktop's colour settings for the same choices, by their own names.
ColourSettings DesktopColour(const Settings& s) {
  ColourSettings c;
  c.thicknessUm = s.thicknessUm;
  c.light = s.light == 1 ? ColourSettings::Sodium : ColourSettings::White;
  c.plate = s.plate == 1 ? ColourSettings::Gypsum : s.plate == 2 ? ColourSettings::Mica : ColourSettings::None;
  c.analyserDegrees = s.parallel ? 0.0 : 90.0;
  return c;
}

SettingsValues DesktopFields(const Settings& s) {
  SettingsValues v;
  v.text = s.fields;
  return v;
}

class FigureCalls : public ::testing::Test {
 protected:
  void SetUp() override { ResetApi(); }
};

TEST_F(FigureCalls, TheColourFigureIsTheDesktopsForEveryChoice) {
  const Settings cases[] = {
      {kStartUp, 30.0, 0, 0, false},       {kStartUp, 30.0, 0, 0, true},       {kStartUp, 30.0, 1, 0, false},
      {kStartUp, 30.0, 1, 0, true},        {kStartUp, 45.0, 0, 1, false},      {kStartUp, 45.0, 0, 2, true},
      {kBiaxialTilted, 30.0, 0, 0, false}, {kBiaxialTilted, 30.0, 0, 0, true}, {kBiaxialTilted, 12.5, 1, 1, true},
      {kBiaxialTilted, 60.0, 0, 2, false},
  };
  for (const Settings& s : cases) {
    Use(s);
    const PixelBuffer expected = DrawColourFigure(ReadFigureInputs(DesktopFields(s)), DesktopColour(s), kSize);
    EXPECT_EQ(Difference(miravel_draw_colour_rows(kSize, 0, kSize), expected), "")
        << s.fields[0] << " " << s.fields[6] << " t=" << s.thicknessUm << " light " << s.light << " plate " << s.plate
        << (s.parallel ? " parallel" : " crossed");
  }
}

TEST_F(FigureCalls, RowsAreTheFullFiguresRows) {
  const Settings s{kBiaxialTilted, 30.0, 0, 1, false};
  Use(s);
  const PixelBuffer full = DrawColourFigure(ReadFigureInputs(DesktopFields(s)), DesktopColour(s), kSize);
  PixelBuffer band(kSize, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < kSize; ++x) band.Row(y)[x] = full.At(x, 20 + y);
  EXPECT_EQ(Difference(miravel_draw_colour_rows(kSize, 20, 32), band), "");
}

// Down the optic axis the two waves travel alike (Γ = 0 at the centre): the
// analyser crossed on the polariser passes nothing there, parallel to it all
// the light (white, or sodium's orange). Indices outside the catalogue, so
// that no optical activity turns the light.
TEST_F(FigureCalls, ThePolarsReachTheFigure) {
  for (const int light : {0, 1}) {
    Use({{"1.5", "1.5", "1.6", "0", "40", "0", "0", "0"}, 30.0, light, 0, false});
    const Rgb8 crossed = RgbaAt(miravel_draw_colour_rows(kSize, 0, kSize), kSize, kSize / 2, kSize / 2);
    EXPECT_LT(std::max({crossed.r, crossed.g, crossed.b}), 8) << "light " << light;
    miravel_set_colour(30.0, light, 0, 1);
    const Rgb8 parallel = RgbaAt(miravel_draw_colour_rows(kSize, 0, kSize), kSize, kSize / 2, kSize / 2);
    EXPECT_GT(parallel.r, 200) << "light " << light;
  }
}

TEST_F(FigureCalls, ValuesOutOfRangeLeaveTheColourSettings) {
  const Settings s{kStartUp, 40.0, 1, 1, false};
  Use(s);
  miravel_set_colour(0.0, 2, 3, 0);
  miravel_set_colour(-5.0, -1, -1, 0);
  const PixelBuffer expected = DrawColourFigure(ReadFigureInputs(DesktopFields(s)), DesktopColour(s), kSize);
  EXPECT_EQ(Difference(miravel_draw_colour_rows(kSize, 0, kSize), expected), "");
}

TEST_F(FigureCalls, TheIsogyreFigureIsTheDesktopsInEveryMode) {
  for (const auto& fields : {kStartUp, kBiaxialTilted}) {
    for (int mode = 0; mode < 4; ++mode) {
      for (int field = 0; field < 8; ++field) SetField(field, fields[static_cast<std::size_t>(field)]);
      miravel_set_drawing(mode, 7);
      SettingsValues v;
      v.text = fields;
      v.useTwoV = (mode & 1) == 0;
      v.grayScale = (mode & 2) != 0;
      v.imageQuality = 7;
      ViewSurface surface;
      DrawFigure(v, surface);
      EXPECT_EQ(Difference(miravel_draw_isogyres(), surface.pixels()), "") << fields[0] << " mode " << mode;
    }
  }
}

// The preset "optic axis" aims the view down an axis, where Γ = 0 leaves the
// centre dark between crossed polars whatever the stage's rotation. At θ = 0,
// with the stage at 45°, the section's Δ = 0.05 gives Γ = 1500 nm and the
// sodium line I = sin²(πΓ/λ) = 0.98 of the light instead.
TEST_F(FigureCalls, LookingDownTheOpticAxisDarkensTheCentre) {
  Use({{"1.5", "1.55", "1.6", "0", "40", "0", "0", "45"}, 30.0, 1, 0, false});
  const auto centre = [] { return RgbaAt(miravel_draw_colour_rows(kSize, 0, kSize), kSize, kSize / 2, kSize / 2); };
  const Rgb8 atZero = centre();
  EXPECT_GT(atZero.r, 200);
  ASSERT_EQ(miravel_look_down_applies(0), 1);
  ASSERT_EQ(miravel_look_down(0), 1);
  EXPECT_STRNE(miravel_field(6), "0");
  const Rgb8 downTheAxis = centre();
  EXPECT_LT(std::max({downTheAxis.r, downTheAxis.g, downTheAxis.b}), 12) << miravel_field(6);
}

// A preset or the 45° position that does not apply changes no field.
TEST_F(FigureCalls, AimsThatDoNotApplyChangeNothing) {
  // Uniaxial: no second optic axis; viewed down its axis, no trace to turn.
  EXPECT_EQ(miravel_look_down_applies(1), 0);
  EXPECT_EQ(miravel_look_down(1), 0);
  EXPECT_EQ(miravel_diagonal(), 0);
  EXPECT_EQ(miravel_look_down(-1), 0);
  EXPECT_EQ(miravel_look_down(5), 0);
  for (int field = 0; field < 8; ++field) EXPECT_EQ(miravel_field(field), kStartUp[static_cast<std::size_t>(field)]);
}

// The page reads each returned text before its next call, but a text stays
// valid until the same function is called again, whatever is called between.
TEST_F(FigureCalls, EachReturnedTextKeepsItsOwnPlace) {
  const char* theta = miravel_field(6);
  const char* readout = miravel_readout(150.0, 150.0);
  const std::string readoutText = readout;
  miravel_overlay(300);
  const char* name = miravel_mineral_name(0);
  miravel_mineral_group(0);
  EXPECT_STREQ(theta, "0");
  EXPECT_EQ(readout, readoutText);
  EXPECT_STRNE(name, "");
  EXPECT_STREQ(name, miravel_mineral_name(0));
}

TEST_F(FigureCalls, ADragTurnsTheStageByTheAngleSwept) {
  // From east of the centre (150, 150) to south of it: a quarter turn clockwise as seen.
  miravel_drag_begin(10, 250.0, 150.0);
  EXPECT_EQ(miravel_drag_move(150.0, 250.0), 100);
  EXPECT_EQ(miravel_drag_move(50.0, 150.0), 190);
}

}  // namespace
}  // namespace miravel
