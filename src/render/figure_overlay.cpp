#include "render/figure_overlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optics/field_circle.h"
#include "optics/look_down.h"
#include "optics/view_geometry.h"
#include "render/colour_melatopes.h"

namespace miravel {

namespace {

constexpr double kPiD = std::numbers::pi;

// The label furniture at scale 1, device pixels.
constexpr double kLineWidth = 1.0;
constexpr double kHaloWidth = 1.5;
constexpr double kFontSize = 12.0;
constexpr double kTickFontSize = 10.0;
constexpr double kMajorTick = 4.0;  // half-length across the line
constexpr double kMinorTick = 2.0;
constexpr double kMelatopeRadius = 5.0;
constexpr double kMelatopeWidth = 1.5;
constexpr double kTraceWidth = 1.2;
constexpr double kArrowWidth = 1.5;
constexpr double kArrowHead = 6.0;
// DejaVu Sans: the cap height is 0.73 em, so a baseline 0.365 em below a
// point centres capitals on it.
constexpr double kHalfCapHeight = 0.365;

// The figure's geometry in device coordinates.
struct DeviceField {
  double k;       // device pixels per figure pixel
  double cx, cy;  // the field centre
  double radius;  // the field radius
  double X(double figureX) const { return (figureX + 0.5) * k; }
  double Y(double figureY) const { return (figureY + 0.5) * k; }
};

DeviceField FieldOf(int size) {
  const double k = size / (2.0 * kFieldRadius);
  DeviceField f{k, 0.0, 0.0, kFieldRadius * k};
  f.cx = f.X(kFieldCentreX);
  f.cy = f.Y(kFieldCentreY);
  return f;
}

void AddPolars(FigureOverlay& o, const DeviceField& f, const ColourSettings& colour, double s) {
  const double w = kLineWidth * s;
  o.lines.push_back({f.cx - f.radius, f.cy, f.cx + f.radius, f.cy, w, false});
  const double font = kFontSize * s;
  if (ParallelPolars(colour)) {
    o.texts.push_back({f.cx + f.radius - 4.0 * s, f.cy - 5.0 * s, TextAnchor::End, font, "P ∥ A"});
    return;
  }
  o.texts.push_back({f.cx + f.radius - 4.0 * s, f.cy - 5.0 * s, TextAnchor::End, font, "P"});
  if (colour.analyserDegrees == 90.0) {
    o.lines.push_back({f.cx, f.cy - f.radius, f.cx, f.cy + f.radius, w, false});
    o.texts.push_back(
        {f.cx + 5.0 * s, f.cy - f.radius + 4.0 * s + 2.0 * kHalfCapHeight * font, TextAnchor::Start, font, "A"});
    return;
  }
  // The analyser's trace at its screen angle; "A" inside its end that lies
  // north of the polariser.
  const double a = AnalyserScreenAngle(colour);
  const double ux = std::cos(a), uy = std::sin(a);
  o.lines.push_back({f.cx - f.radius * ux, f.cy - f.radius * uy, f.cx + f.radius * ux, f.cy + f.radius * uy, w, false});
  const double inset = f.radius - 14.0 * s;
  o.texts.push_back(
      {f.cx - inset * ux + 6.0 * s, f.cy - inset * uy + kHalfCapHeight * font, TextAnchor::Start, font, "A"});
}

// Ticks every 5° of angle from the centre, across each arm of the cross;
// every 10° a long tick, numbered on the southern arm. The radius of an
// angle: stereographically R·tan(ρ/2); under an objective the sine
// condition's n_m·sin u / NA of the field's radius.
void AddTicks(FigureOverlay& o, const DeviceField& f, float R, const ColourSettings& colour, double s) {
  const double w = kLineWidth * s;
  const double font = kTickFontSize * s;
  const bool parallel = ParallelPolars(colour);
  for (int degrees = 5; degrees < 180; degrees += 5) {
    const double angle = degrees * kPiD / 180.0;
    const double r = colour.objective ? colour.objective->immersionIndex * std::sin(angle) /
                                            colour.objective->numericalAperture * f.radius
                                      : double{R} * std::tan(angle / 2.0) * f.k;
    if (colour.objective && degrees > 90) break;
    if (!(r < f.radius)) break;
    const bool major = degrees % 10 == 0;
    const double h = (major ? kMajorTick : kMinorTick) * s;
    o.lines.push_back({f.cx + r, f.cy - h, f.cx + r, f.cy + h, w, false});
    o.lines.push_back({f.cx - r, f.cy - h, f.cx - r, f.cy + h, w, false});
    if (parallel) continue;
    o.lines.push_back({f.cx - h, f.cy + r, f.cx + h, f.cy + r, w, false});
    o.lines.push_back({f.cx - h, f.cy - r, f.cx + h, f.cy - r, w, false});
    // A number whose text would reach the rim is left out.
    if (major && r + font < f.radius)
      o.texts.push_back({f.cx + h + 2.0 * s, f.cy + r + kHalfCapHeight * font, TextAnchor::Start, font,
                         std::to_string(degrees) + "°"});
  }
}

// The plate's slow direction as a double arrow along the NE–SW diagonal in the
// north-east corner, outside the field.
void AddPlate(FigureOverlay& o, int size, const ColourSettings& colour, double s) {
  const std::string label = AccessoryLabel(colour);
  if (label.empty()) return;
  const double n = size, d = 1.0 / std::sqrt(2.0);
  const double near = 22.0 * s, far = 56.0 * s;  // distances from the corner
  o.arrows.push_back({n - far * d, far * d, n - near * d, near * d, kArrowWidth * s, kArrowHead * s, true});
  const double font = kFontSize * s;
  o.texts.push_back({n - 26.0 * s, 16.0 * s, TextAnchor::End, font, label});
  o.texts.push_back({n - 30.0 * s, 44.0 * s, TextAnchor::Start, font, "slow"});
}

void AddMelatopes(FigureOverlay& o, const DeviceField& f, const std::vector<FigurePoint>& points, double s) {
  for (const FigurePoint& p : points)
    o.circles.push_back({f.X(p.x), f.Y(p.y), kMelatopeRadius * s, kMelatopeWidth * s});
}

// Under an objective: the wave normals of the optic-axial plane carry the wave
// vibrating along Y, of index β, so the plane's ray of wave normal s lies at
// β·(s_x, s_y)/NA of the field's radius (ObjectivePointAt), turned by ψ: the
// plane's unit circle seen end-on, an ellipse about the centre with semi-axes
// β/NA and β·|n_N|/NA. Drawn as a polyline of its part inside the field.
void AddAxialPlaneUnderObjective(FigureOverlay& o, const DeviceField& f, const FigureInputs& in,
                                 const Objective& objective, double s) {
  const double t = in.theta, p = in.phi, psi = in.psi;
  // The plane's normal Y in the pole's frame, and two unit vectors in it.
  const double n[3] = {std::cos(t) * std::sin(p), std::cos(p), std::sin(t) * std::sin(p)};
  double a[3] = {-n[1], n[0], 0.0};
  double la = std::hypot(a[0], a[1]);
  if (la < 1e-12) {
    a[0] = 1.0;
    a[1] = 0.0;
    la = 1.0;
  }
  a[0] /= la;
  a[1] /= la;
  const double b[3] = {n[1] * a[2] - n[2] * a[1], n[2] * a[0] - n[0] * a[2], n[0] * a[1] - n[1] * a[0]};
  const double scale = double{in.beta} / objective.numericalAperture * f.radius;
  const double cosPsi = std::cos(psi), sinPsi = std::sin(psi);
  OverlayPolyline line;
  line.width = kTraceWidth * s;
  line.dashed = true;
  const auto flush = [&] {
    if (line.xs.size() >= 2) o.polylines.push_back(line);
    line.xs.clear();
    line.ys.clear();
  };
  constexpr int kSteps = 720;
  for (int i = 0; i <= kSteps; ++i) {
    const double w = 2.0 * kPiD * i / kSteps;
    const double h = (std::cos(w) * a[0] + std::sin(w) * b[0]) * scale;
    const double m = (std::cos(w) * a[1] + std::sin(w) * b[1]) * scale;
    const double x = cosPsi * h - sinPsi * m, y = sinPsi * h + cosPsi * m;
    if (!(x * x + y * y < f.radius * f.radius)) {
      flush();
      continue;
    }
    line.xs.push_back(f.cx + x);
    line.ys.push_back(f.cy + y);
  }
  flush();
}

// The optic-axial plane (normal Y) seen along the pole N and turned by ψ.
// Its normal in the pole's frame is (Y·e1, Y·e2, Y·N) = (cos θ sin φ, cos φ,
// sin θ sin φ). The stereographic projection P = R·(u, v)/(1 + w·N) carries
// the great circle of normal n onto the circle of centre R·(n_u, n_v)/n_N and
// radius R/|n_N|, or, when n_N = 0, onto the line through the centre normal to
// (n_u, n_v). The part inside the field is drawn dashed.
//
// Near n_N = 0 the circle's centre and radius grow without bound while its
// part in the field tends to a chord, so the chord is found from quantities of
// the field's size: for a unit normal the centre's distance d and the radius
// r_c satisfy r_c² − d² = R², so with u the unit vector from the circle's
// centre to the field's, the chord of the field (radius r_f) has its middle at
// the field's centre − b·u, b = (r_f² − R²)/(2d), and is 2·√(r_f² − b²) long.
// Its half-angle seen from the circle's centre is atan2(√(r_f² − b²), d − b). A circle whose arc over the
// chord departs from it by less than kChordSagitta device pixels is drawn as
// the chord.
constexpr double kChordSagitta = 0.01;

void AddAxialPlane(FigureOverlay& o, const DeviceField& f, const FigureInputs& in, double s) {
  const double t = in.theta, p = in.phi, psi = in.psi;
  const double nu = std::cos(t) * std::sin(p), nv = std::cos(p), nn = std::sin(t) * std::sin(p);
  // The stage turns every screen vector by ψ.
  const double nx = std::cos(psi) * nu - std::sin(psi) * nv;
  const double ny = std::sin(psi) * nu + std::cos(psi) * nv;
  const double w = kTraceWidth * s;
  const double R = double{*in.R} * f.k;
  const double rf = f.radius;
  const double lengthXY = std::hypot(nx, ny);
  if (std::fabs(nn) < 1e-9) {
    const double tx = -ny / lengthXY * rf, ty = nx / lengthXY * rf;
    o.lines.push_back({f.cx - tx, f.cy - ty, f.cx + tx, f.cy + ty, w, true});
    return;
  }
  const double rc = R / std::fabs(nn);
  if (lengthXY == 0.0) {
    // Seen along the plane's normal: the primitive circle, centred.
    if (rc <= rf) o.arcs.push_back({f.cx, f.cy, rc, 0.0, 2.0 * kPiD, w, true});
    return;
  }
  const double ox = R * nx / nn, oy = R * ny / nn;
  const double d = R * lengthXY / std::fabs(nn);
  if (d + rc <= rf) {
    o.arcs.push_back({f.cx + ox, f.cy + oy, rc, 0.0, 2.0 * kPiD, w, true});
    return;
  }
  // From the circle's centre towards the field's.
  const double ux = -ox / d, uy = -oy / d;
  const double b = (rf * rf - R * R) / (2.0 * d);
  if (!(std::fabs(b) < rf)) return;  // the field wholly inside or outside the circle
  const double h = std::sqrt(rf * rf - b * b);
  const double sagitta = h * h / (rc + std::sqrt(std::max(0.0, rc * rc - h * h)));
  if (sagitta < kChordSagitta) {
    const double mx = f.cx - b * ux, my = f.cy - b * uy;
    o.lines.push_back({mx - h * uy, my + h * ux, mx + h * uy, my - h * ux, w, true});
    return;
  }
  // The arc inside the field is centred on the direction from the circle's
  // centre to the field's.
  const double base = std::atan2(uy, ux);
  const double half = std::atan2(h, d - b);
  o.arcs.push_back({f.cx + ox, f.cy + oy, rc, base - half, base + half, w, true});
}

bool Finite(double a, double b, double c = 0.0, double d = 0.0) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A primitive with a coordinate that is no number cannot be drawn: none is
// kept, so no painter or file ever meets one.
void DropNonFinite(FigureOverlay& o) {
  std::erase_if(o.lines, [](const OverlayLine& l) { return !Finite(l.x0, l.y0, l.x1, l.y1) || !Finite(l.width, 0); });
  std::erase_if(o.arcs, [](const OverlayArc& a) { return !Finite(a.cx, a.cy, a.r, a.width) || !Finite(a.a0, a.a1); });
  std::erase_if(o.polylines, [](const OverlayPolyline& p) {
    for (std::size_t i = 0; i < p.xs.size(); ++i)
      if (!Finite(p.xs[i], p.ys[i])) return true;
    return !std::isfinite(p.width);
  });
  std::erase_if(o.circles, [](const OverlayCircle& c) { return !Finite(c.cx, c.cy, c.r, c.width); });
  std::erase_if(o.arrows,
                [](const OverlayArrow& a) { return !Finite(a.x0, a.y0, a.x1, a.y1) || !Finite(a.width, a.head); });
  std::erase_if(o.texts, [](const OverlayText& t) { return !Finite(t.x, t.y, t.size); });
}

}  // namespace

ArrowHead HeadOf(const OverlayArrow& a, bool atStart) {
  const double tipX = atStart ? a.x0 : a.x1, tipY = atStart ? a.y0 : a.y1;
  const double fromX = atStart ? a.x1 : a.x0, fromY = atStart ? a.y1 : a.y0;
  const double length = std::hypot(tipX - fromX, tipY - fromY);
  const double ux = length > 0.0 ? (tipX - fromX) / length : 1.0, uy = length > 0.0 ? (tipY - fromY) / length : 0.0;
  const double baseX = tipX - ux * a.head, baseY = tipY - uy * a.head;
  const double side = 0.4 * a.head;
  return {tipX, tipY, baseX - uy * side, baseY + ux * side, baseX + uy * side, baseY - ux * side, baseX, baseY};
}

DashPattern DashesOf(const FigureOverlay& overlay) { return {6.0 * overlay.scale, 4.0 * overlay.scale}; }

double FileLabelScale(int size) { return size / (2.0 * kFieldRadius); }

FigureOverlay BuildFigureOverlay(const FigureInputs& in, const ColourSettings& colour, int size, double scale,
                                 const std::string& mineralName) {
  FigureOverlay o;
  o.size = size;
  o.scale = scale;
  o.ink.haloWidth = kHaloWidth * scale;
  o.captionSize = kFontSize * scale;
  o.caption = FigureCaption(in, colour, mineralName);
  if (!in.R || size <= 0) return o;
  const DeviceField f = FieldOf(size);
  AddPolars(o, f, colour, scale);
  AddTicks(o, f, *in.R, colour, scale);
  AddPlate(o, size, colour, scale);
  // A direction of view or stage angle that is no number (an angle beyond the
  // single range) places no melatope and no trace; the polars, the scale and
  // the plate stay, as they do not depend on it.
  if (!Finite(in.theta, in.phi, in.psi)) return o;
  AddMelatopes(o, f, ColourFigureMelatopes(in, colour), scale);
  if (AimableIndices(in.alpha, in.beta, in.gamma) && !UniaxialIndices(in.alpha, in.beta, in.gamma)) {
    if (colour.objective)
      AddAxialPlaneUnderObjective(o, f, in, *colour.objective, scale);
    else
      AddAxialPlane(o, f, in, scale);
  }
  DropNonFinite(o);
  return o;
}

}  // namespace miravel
