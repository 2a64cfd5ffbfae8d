// The labels of the colour figure as a model: where each primitive lies for
// the projection, the polars and the plate.
#include "render/figure_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "optics/look_down.h"
#include "optics/optic_angle.h"
#include "optics/view_geometry.h"
#include "view_inputs.h"

namespace miravel {
namespace {

const OverlayText* FindText(const FigureOverlay& o, const std::string& text) {
  for (const OverlayText& t : o.texts)
    if (t.utf8 == text) return &t;
  return nullptr;
}

// Device coordinates of a figure point: pixel i covers [i, i + 1) and shows
// the figure point (i + 0.5)·300/N − 0.5.
double Device(double figure, int n) { return (figure + 0.5) * n / 300.0; }

TEST(FigureOverlay, PolarsCrossTheFieldWithTheirLettersAtTheRim) {
  for (int n : {300, 600, 1000}) {
    const FigureOverlay o = BuildFigureOverlay(Inputs(1.544f, 1.544f, 1.553f, 0, 0, kPi), {}, n, 1.0, "");
    const double c = Device(150, n), r = 150.0 * n / 300.0;
    // The polariser along screen x, the analyser along y, through the centre.
    ASSERT_GE(o.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(o.lines[0].y0, c);
    EXPECT_DOUBLE_EQ(o.lines[0].y1, c);
    EXPECT_DOUBLE_EQ(o.lines[0].x1 - o.lines[0].x0, 2.0 * r);
    EXPECT_DOUBLE_EQ(o.lines[1].x0, c);
    EXPECT_DOUBLE_EQ(o.lines[1].y1 - o.lines[1].y0, 2.0 * r);
    const OverlayText* p = FindText(o, "P");
    const OverlayText* a = FindText(o, "A");
    ASSERT_TRUE(p && a);
    // P just inside the eastern rim above the line, A beside the northern rim.
    EXPECT_NEAR(p->x, c + r, 8.0);
    EXPECT_LT(p->y, c);
    EXPECT_EQ(p->anchor, TextAnchor::End);
    EXPECT_NEAR(a->y, c - r, 16.0);
    EXPECT_GT(a->x, c);
  }
}

TEST(FigureOverlay, ParallelPolarsHaveOneTrace) {
  ColourSettings colour;
  colour.analyserDegrees = 0.0;
  const FigureOverlay o = BuildFigureOverlay(Inputs(1.544f, 1.544f, 1.553f, 0, 0, 0), colour, 300, 1.0, "");
  EXPECT_TRUE(FindText(o, "P ∥ A"));
  EXPECT_FALSE(FindText(o, "A"));
  for (const OverlayLine& l : o.lines) EXPECT_FALSE(l.x0 == l.x1 && l.y1 - l.y0 > 100.0) << "no N–S trace";
}

// Ticks at the stereographic radius R·tan(ρ/2) of every 5°, long ones every
// 10°, until the rim.
TEST(FigureOverlay, TicksAtTheProjectedAngles) {
  for (float radius : {40.0f, 65.0f}) {
    const int n = 600;
    const FigureInputs in = Inputs(1.544f, 1.544f, 1.553f, 0, 0, 0, radius);
    const FigureOverlay o = BuildFigureOverlay(in, {}, n, 2.0, "");
    const double c = Device(150, n);
    int found = 0;
    for (int deg = 5; deg < radius; deg += 5) {
      const double x = c + double{*in.R} * std::tan(deg * std::numbers::pi / 360.0) * n / 300.0;
      bool tick = false;
      for (const OverlayLine& l : o.lines) {
        if (std::fabs(l.x0 - x) < 1e-9 && std::fabs(l.x1 - x) < 1e-9) {
          tick = true;
          EXPECT_NEAR(l.y1 - l.y0, deg % 10 == 0 ? 16.0 : 8.0, 1e-9) << deg;
        }
      }
      EXPECT_TRUE(tick) << deg;
      found += tick;
      if (deg % 10 == 0 && deg + 10 < radius) {
        EXPECT_TRUE(FindText(o, std::to_string(deg) + "°")) << deg;
      }
    }
    EXPECT_EQ(found, (static_cast<int>(radius) - 1) / 5);
    // The rim itself carries no tick.
    EXPECT_FALSE(FindText(o, std::to_string(static_cast<int>(radius)) + "°"));
  }
}

TEST(FigureOverlay, PlateArrowRunsNeSwOutsideTheField) {
  for (ColourSettings::Plate plate : {ColourSettings::Gypsum, ColourSettings::Mica}) {
    ColourSettings colour;
    colour.plate = plate;
    const int n = 300;
    const FigureOverlay o = BuildFigureOverlay(Inputs(1.544f, 1.544f, 1.553f, 0, 0, 0), colour, n, 1.0, "");
    ASSERT_EQ(o.arrows.size(), 1u);
    const OverlayArrow& a = o.arrows[0];
    // Up and to the right on a screen whose y points down.
    EXPECT_NEAR(a.x1 - a.x0, -(a.y1 - a.y0), 1e-9);
    EXPECT_GT(a.x1, a.x0);
    EXPECT_TRUE(a.doubleHeaded);
    const double c = Device(150, n);
    EXPECT_GT(std::hypot(a.x0 - c, a.y0 - c), 150.0);
    EXPECT_LT(a.x1, n);
    EXPECT_GT(a.y1, 0.0);
    EXPECT_TRUE(FindText(o, "slow"));
    EXPECT_TRUE(FindText(o, plate == ColourSettings::Gypsum ? "λ 550 nm" : "λ/4 147 nm"));
  }
  const FigureOverlay none = BuildFigureOverlay(Inputs(1.544f, 1.544f, 1.553f, 0, 0, 0), {}, 300, 1.0, "");
  EXPECT_TRUE(none.arrows.empty());
  EXPECT_FALSE(FindText(none, "slow"));
}

TEST(FigureOverlay, MelatopesCircledWhereTheFigurePutsThem) {
  // Muscovite about its acute bisectrix, turned: both axes inside the field.
  const float a = 1.563f, b = 1.596f, g = 1.601f;
  const ViewAngles bxa = *LookDownDirection(LookDown::AcuteBisectrix, a, b, g);
  const FigureInputs in = Inputs(a, b, g, bxa.theta, bxa.phi, 0.3f);
  const int n = 900;
  const FigureOverlay o = BuildFigureOverlay(in, {}, n, 3.0, "");
  const MelatopeSet set = ScreenMelatopes(in.indicesTwoV, in.theta, in.phi, in.psi, *in.R);
  // Seen along X, the first axis and the second's antipode emerge.
  ASSERT_EQ(o.circles.size(), 2u);
  const std::size_t emerging[2] = {0, 3};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(o.circles[i].cx, Device(set.x[emerging[i]], n), 1e-3);
    EXPECT_NEAR(o.circles[i].cy, Device(set.y[emerging[i]], n), 1e-3);
    EXPECT_DOUBLE_EQ(o.circles[i].r, 15.0);
  }
  // Quartz along its axis: the two axes coincide, one circle at the centre.
  const FigureOverlay quartz = BuildFigureOverlay(Inputs(1.544f, 1.544f, 1.553f, 0, 0, kPi), {}, 300, 1.0, "");
  ASSERT_EQ(quartz.circles.size(), 1u);
  EXPECT_NEAR(quartz.circles[0].cx, 150.5, 1e-3);
  // Muscovite about its obtuse bisectrix: the axes lie outside a 40° field.
  const ViewAngles bxo = *LookDownDirection(LookDown::ObtuseBisectrix, a, b, g);
  EXPECT_TRUE(BuildFigureOverlay(Inputs(a, b, g, bxo.theta, bxo.phi, 0), {}, 300, 1.0, "").circles.empty());
}

// The dashed trace of the optic-axial plane passes through the melatopes: a
// line through the centre when the view lies in the plane, else an arc whose
// circle holds the axes and their antipodes, drawn only inside the field.
TEST(FigureOverlay, AxialPlaneTraceHoldsTheMelatopes) {
  const float a = 1.651f, b = 1.67f, g = 1.69f;  // olivine, 2V near 90°
  struct View {
    float theta, phi, psi;
    bool line;
  };
  const float deg = std::numbers::pi_v<float> / 180.0f;
  for (const View v : {View{0, 0, 0.7f, true}, View{40 * deg, 0, 0.0f, true}, View{30 * deg, 40 * deg, 0.0f, false},
                       View{50 * deg, 200 * deg, 2.0f, false}}) {
    const int n = 600;
    const FigureInputs in = Inputs(a, b, g, v.theta, v.phi, v.psi, 60.0f);
    const FigureOverlay o = BuildFigureOverlay(in, {}, n, 2.0, "");
    const MelatopeSet set = ScreenMelatopes(in.indicesTwoV, in.theta, in.phi, in.psi, *in.R);
    const double c = Device(150, n), rf = 300.0;
    if (v.line) {
      ASSERT_EQ(o.arcs.size(), 0u);
      const OverlayLine* trace = nullptr;
      for (const OverlayLine& l : o.lines)
        if (l.dashed) trace = &l;
      ASSERT_TRUE(trace);
      EXPECT_NEAR(std::hypot(trace->x0 - c, trace->y0 - c), rf, 1e-6);
      EXPECT_NEAR(std::hypot(trace->x1 - c, trace->y1 - c), rf, 1e-6);
      for (int i = 0; i < 2; ++i) {
        // The melatope's distance from the line through both ends.
        const double px = Device(set.x[static_cast<std::size_t>(i)], n),
                     py = Device(set.y[static_cast<std::size_t>(i)], n);
        const double cross = (trace->x1 - trace->x0) * (py - trace->y0) - (trace->y1 - trace->y0) * (px - trace->x0);
        EXPECT_NEAR(cross / std::hypot(trace->x1 - trace->x0, trace->y1 - trace->y0), 0.0, 0.05);
      }
    } else {
      ASSERT_EQ(o.arcs.size(), 1u);
      const OverlayArc& arc = o.arcs[0];
      EXPECT_TRUE(arc.dashed);
      for (std::size_t i = 0; i < 4; ++i) {
        const double px = Device(set.x[i], n), py = Device(set.y[i], n);
        if (std::hypot(px - c, py - c) > 1e5) continue;  // the antipode of the view, at infinity
        EXPECT_NEAR(std::hypot(px - arc.cx, py - arc.cy), arc.r, 1e-3 * arc.r) << i;
      }
      // The arc's ends lie on the rim of the field, its middle inside.
      for (double t : {arc.a0, arc.a1})
        EXPECT_NEAR(std::hypot(arc.cx + arc.r * std::cos(t) - c, arc.cy + arc.r * std::sin(t) - c), rf, 1e-6);
      const double mid = (arc.a0 + arc.a1) / 2.0;
      EXPECT_LT(std::hypot(arc.cx + arc.r * std::cos(mid) - c, arc.cy + arc.r * std::sin(mid) - c), rf);
    }
  }
  // Seen along the optic normal the plane is the primitive circle: no trace.
  const FigureOverlay flash = BuildFigureOverlay(Inputs(a, b, g, kHalfPi, kHalfPi, 0), {}, 300, 1.0, "");
  EXPECT_TRUE(flash.arcs.empty());
  for (const OverlayLine& l : flash.lines) EXPECT_FALSE(l.dashed);
  // A uniaxial crystal has no optic-axial plane.
  const FigureOverlay quartz = BuildFigureOverlay(Inputs(1.544f, 1.544f, 1.553f, 0.5f, 0, 0), {}, 300, 1.0, "");
  EXPECT_TRUE(quartz.arcs.empty());
  for (const OverlayLine& l : quartz.lines) EXPECT_FALSE(l.dashed);
}

// Every point of the optic-axial plane's trace lies inside the field circle,
// whatever the view: sampled along each arc, at the ends of each dashed line
// and at every vertex of each polyline.
void ExpectTraceInsideField(const FigureOverlay& o, int n, const std::string& what) {
  const double c = Device(150, n), rf = 150.0 * n / 300.0, slack = 1e-6 * rf;
  for (const OverlayArc& arc : o.arcs) {
    EXPECT_LE(arc.a0, arc.a1) << what;
    for (int i = 0; i <= 200; ++i) {
      const double t = arc.a0 + (arc.a1 - arc.a0) * i / 200.0;
      EXPECT_LE(std::hypot(arc.cx + arc.r * std::cos(t) - c, arc.cy + arc.r * std::sin(t) - c), rf + slack)
          << what << " arc point " << i;
    }
  }
  for (const OverlayLine& l : o.lines) {
    if (!l.dashed) continue;
    EXPECT_LE(std::hypot(l.x0 - c, l.y0 - c), rf + slack) << what;
    EXPECT_LE(std::hypot(l.x1 - c, l.y1 - c), rf + slack) << what;
  }
  for (const OverlayPolyline& p : o.polylines)
    for (std::size_t i = 0; i < p.xs.size(); ++i) EXPECT_LE(std::hypot(p.xs[i] - c, p.ys[i] - c), rf + slack) << what;
}

TEST(FigureOverlay, AxialPlaneTraceStaysInsideTheField) {
  struct Mineral {
    const char* name;
    float a, b, g;
  };
  const Mineral minerals[] = {
      {"diopside", 1.679f, 1.686f, 1.708f}, {"olivine", 1.651f, 1.67f, 1.69f}, {"muscovite", 1.563f, 1.596f, 1.601f}};
  const float deg = std::numbers::pi_v<float> / 180.0f;
  const int n = 600;
  for (const Mineral& m : minerals) {
    // The presets at every stage angle in 15° steps, the report's view among them.
    for (LookDown target : {LookDown::OpticAxis, LookDown::SecondOpticAxis, LookDown::AcuteBisectrix,
                            LookDown::ObtuseBisectrix, LookDown::OpticNormal}) {
      const ViewAngles v = *LookDownDirection(target, m.a, m.b, m.g);
      for (int psi = 0; psi < 360; psi += 15)
        for (float radius : {40.0f, 90.0f}) {
          const FigureOverlay o =
              BuildFigureOverlay(Inputs(m.a, m.b, m.g, v.theta, v.phi, psi * deg, radius), {}, n, 2.0, "");
          ExpectTraceInsideField(o, n,
                                 std::string(m.name) + " preset " + std::to_string(static_cast<int>(target)) +
                                     " rotation " + std::to_string(psi) + " radius " + std::to_string(radius));
        }
    }
    // A grid of views.
    for (int theta = 0; theta <= 180; theta += 20)
      for (int phi = 0; phi < 360; phi += 35)
        for (int psi = 0; psi < 180; psi += 45) {
          const FigureOverlay o =
              BuildFigureOverlay(Inputs(m.a, m.b, m.g, theta * deg, phi * deg, psi * deg, 60.0f), {}, n, 2.0, "");
          ExpectTraceInsideField(o, n,
                                 std::string(m.name) + " θ " + std::to_string(theta) + " φ " + std::to_string(phi) +
                                     " ψ " + std::to_string(psi));
        }
  }
}

// Looking down an optic axis the trace runs through the melatope at the
// centre, in the second axis's view too, where the projected circle is
// almost a line (its pole n_N = sin θ·sin φ is the single π's sine).
TEST(FigureOverlay, SecondAxisTraceRunsThroughTheCentredMelatope) {
  const float a = 1.679f, b = 1.686f, g = 1.708f;  // diopside
  const int n = 600;
  const double c = Device(150, n);
  for (LookDown target : {LookDown::OpticAxis, LookDown::SecondOpticAxis}) {
    const ViewAngles v = *LookDownDirection(target, a, b, g);
    const FigureOverlay o = BuildFigureOverlay(
        Inputs(a, b, g, v.theta, v.phi, 135.0f * std::numbers::pi_v<float> / 180.0f), {}, n, 2.0, "");
    std::size_t traces = o.arcs.size();
    for (const OverlayLine& l : o.lines) {
      if (!l.dashed) continue;
      ++traces;
      const double cross = (l.x1 - l.x0) * (c - l.y0) - (l.y1 - l.y0) * (c - l.x0);
      EXPECT_NEAR(cross / std::hypot(l.x1 - l.x0, l.y1 - l.y0), 0.0, 0.05);
    }
    for (const OverlayArc& arc : o.arcs) EXPECT_NEAR(std::hypot(arc.cx - c, arc.cy - c), arc.r, 0.05);
    EXPECT_EQ(traces, 1u);
  }
}

// An angle beyond the single range (θ = 1e308° in a field, 2e40 on the
// command line) is infinite, and its cosine no number: no melatope and no
// trace are placed, the polars, scale and plate are drawn, and no primitive
// holds a coordinate that is not finite.
TEST(FigureOverlay, ViewAnglesThatAreNoNumberPlaceNoMelatopeNorTrace) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float a = 1.563f, b = 1.596f, g = 1.601f;  // muscovite
  struct View {
    float theta, phi, psi;
  };
  for (const View v : {View{inf, 0, 0}, View{-inf, 0, 0}, View{DegreesToRadians(1e308), 0, 0}, View{0.3f, inf, 0},
                       View{0.3f, 0.2f, nan}, View{nan, nan, nan}}) {
    for (bool objective : {false, true}) {
      ColourSettings colour;
      colour.plate = ColourSettings::Gypsum;
      if (objective) colour.objective = Objective{0.85, 1.0};
      const FigureOverlay o = BuildFigureOverlay(Inputs(a, b, g, v.theta, v.phi, v.psi), colour, 600, 2.0, "");
      EXPECT_TRUE(o.arcs.empty());
      EXPECT_TRUE(o.circles.empty());
      EXPECT_TRUE(o.polylines.empty());
      for (const OverlayLine& l : o.lines) {
        EXPECT_FALSE(l.dashed);
        EXPECT_TRUE(std::isfinite(l.x0) && std::isfinite(l.y0) && std::isfinite(l.x1) && std::isfinite(l.y1));
      }
      EXPECT_TRUE(FindText(o, "P") && FindText(o, "A") && FindText(o, "slow"));
      EXPECT_EQ(o.arrows.size(), 1u);
      for (const OverlayText& t : o.texts) EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y)) << t.utf8;
    }
  }
}

TEST(FigureOverlay, NoFieldLeavesOnlyTheCaption) {
  FigureInputs in = Inputs(1.544f, 1.544f, 1.553f, 0, 0, 0);
  in.R.reset();
  const FigureOverlay o = BuildFigureOverlay(in, {}, 300, 1.0, "Quartz");
  EXPECT_TRUE(o.lines.empty() && o.arcs.empty() && o.circles.empty() && o.arrows.empty() && o.texts.empty());
  ASSERT_FALSE(o.caption.empty());
  EXPECT_EQ(o.caption[0], "Quartz");
}

TEST(FigureOverlay, ArrowHeadsPointAlongTheShaft) {
  const OverlayArrow a{0.0, 10.0, 10.0, 0.0, 1.0, 6.0, true};
  const ArrowHead end = HeadOf(a, false), start = HeadOf(a, true);
  EXPECT_DOUBLE_EQ(end.tipX, 10.0);
  EXPECT_NEAR(std::hypot(end.baseX - 10.0, end.baseY), 6.0, 1e-12);
  EXPECT_NEAR(end.baseX + end.baseY, 10.0, 1e-12);  // on the shaft
  EXPECT_NEAR(std::hypot(end.leftX - end.rightX, end.leftY - end.rightY), 4.8, 1e-12);
  EXPECT_DOUBLE_EQ(start.tipY, 10.0);
}

}  // namespace
}  // namespace miravel
