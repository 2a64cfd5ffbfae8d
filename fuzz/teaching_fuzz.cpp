// Fuzz target for the unknowns a class is handed and the worksheet that lays
// them out. The input:
//
//   bytes 0–7   the seed, low byte first: any 64-bit value
//   bytes 8–9   the count, low byte first, modulo 601: 0 to 600 unknowns, the
//               worksheet's range
//   byte 10     bit 0 generated crystals (catalogue entries otherwise); bit 1
//               sodium light, bit 2 parallel polars, bits 3–4 the plate
//               (none, gypsum, mica), which the worksheet prints
//
// Every unknown must keep to its stated ranges: 25 to 35 µm in whole
// micrometres, the stage in whole degrees from 0 to 359; a catalogue entry's
// own indices, or generated ones within the catalogue's spread, ordered, with
// the birefringence and the acute 2V of kMinGenerated… to kMaxGenerated…; the
// direction of view of its section (along an optic axis, a bisectrix or the
// optic normal as LookDownDirection aims, or 15° to 30° off an axis and clear
// of X, Y and Z). The same seed gives the same unknowns, a shorter set being
// the longer one's start. The worksheet has its figure pages, six figures
// each, then its answer-key pages, every figure numbered in order and inside
// its page, every text on the page.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_target.h"
#include "minerals/catalogue.h"
#include "optics/look_down.h"
#include "optics/optic_angle.h"
#include "render/figure_inputs.h"
#include "teaching/unknown_mineral.h"
#include "teaching/worksheet_layout.h"

namespace miravel::fuzz {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

struct Direction {
  double x, y, z;
};

Direction UnitOf(double theta, double phi) {
  return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

// The angle between two lines through the origin, degrees.
double LineAngle(const Direction& p, const Direction& q) {
  const double dot = std::fabs(p.x * q.x + p.y * q.y + p.z * q.z);
  return std::acos(std::min(1.0, dot)) / kDegree;
}

bool Same(const UnknownMineral& a, const UnknownMineral& b) {
  return a.entry == b.entry && a.alpha == b.alpha && a.beta == b.beta && a.gamma == b.gamma && a.section == b.section &&
         a.theta == b.theta && a.phi == b.phi && a.psi == b.psi && a.stageDegrees == b.stageDegrees &&
         a.thicknessUm == b.thicknessUm;
}

void CheckIndices(const UnknownMineral& u, bool generated) {
  if (!generated) {
    MIRAVEL_FUZZ_CHECK(u.entry != nullptr, "a catalogue unknown without its entry");
    MIRAVEL_FUZZ_CHECK(u.alpha == u.entry->alpha && u.beta == u.entry->beta && u.gamma == u.entry->gamma,
                       "%s drawn with other indices", u.entry->menuName);
    return;
  }
  MIRAVEL_FUZZ_CHECK(u.entry == nullptr, "a generated unknown names %s", u.entry->menuName);
  // The indices are cut to four decimals after the draw: half a step of room.
  constexpr double kCut = 0.5e-4 + 1e-6;
  MIRAVEL_FUZZ_CHECK(u.alpha >= kMinGeneratedIndex - kCut && u.gamma <= kMaxGeneratedIndex + kCut &&
                         u.alpha <= u.beta && u.beta <= u.gamma,
                     "generated indices %.5f %.5f %.5f", double{u.alpha}, double{u.beta}, double{u.gamma});
  const double birefringence = double{u.gamma} - double{u.alpha};
  MIRAVEL_FUZZ_CHECK(
      birefringence >= kMinGeneratedBirefringence - 2 * kCut && birefringence <= kMaxGeneratedBirefringence + 2 * kCut,
      "generated birefringence %.5f", birefringence);
  const bool uniaxial = u.alpha == u.beta || u.beta == u.gamma;
  if (uniaxial) return;
  MIRAVEL_FUZZ_CHECK(u.alpha < u.beta && u.beta < u.gamma, "generated biaxial indices %.5f %.5f %.5f", double{u.alpha},
                     double{u.beta}, double{u.gamma});
  // Drawn 2V within 2° of a whole number of degrees in the range.
  const double twoVz = OpticAngle(u.alpha, u.beta, u.gamma) / kDegree;
  const double acute = std::min(twoVz, 180.0 - twoVz);
  MIRAVEL_FUZZ_CHECK(acute >= kMinGeneratedTwoV - 2.0 - 1e-3 && acute <= kMaxGeneratedTwoV + 2.0 + 1e-3,
                     "generated acute 2V %.3f°", acute);
}

void CheckSection(const UnknownMineral& u) {
  MIRAVEL_FUZZ_CHECK(std::isfinite(u.theta) && std::isfinite(u.phi), "direction theta %a phi %a", double{u.theta},
                     double{u.phi});
  const bool uniaxial = UniaxialIndices(u.alpha, u.beta, u.gamma);
  const auto aim = [&](LookDown target) { return LookDownDirection(target, u.alpha, u.beta, u.gamma); };
  const auto along = [&](const std::optional<ViewAngles>& v) { return v && v->theta == u.theta && v->phi == u.phi; };
  switch (u.section) {
    case SectionKind::OpticAxis:
      MIRAVEL_FUZZ_CHECK(along(aim(LookDown::OpticAxis)) || (!uniaxial && along(aim(LookDown::SecondOpticAxis))),
                         "an optic-axis section along theta %a phi %a", double{u.theta}, double{u.phi});
      return;
    case SectionKind::AcuteBisectrix:
    case SectionKind::ObtuseBisectrix:
      MIRAVEL_FUZZ_CHECK(!uniaxial, "a uniaxial crystal cut normal to a bisectrix");
      MIRAVEL_FUZZ_CHECK(
          along(aim(u.section == SectionKind::AcuteBisectrix ? LookDown::AcuteBisectrix : LookDown::ObtuseBisectrix)),
          "a bisectrix section along theta %a phi %a", double{u.theta}, double{u.phi});
      return;
    case SectionKind::OpticNormal:
      MIRAVEL_FUZZ_CHECK(along(aim(LookDown::OpticNormal)), "an optic-normal section along theta %a phi %a",
                         double{u.theta}, double{u.phi});
      return;
    case SectionKind::OffCentre:
      break;
  }
  MIRAVEL_FUZZ_CHECK(u.section == SectionKind::OffCentre, "section %d", static_cast<int>(u.section));
  const Direction view = UnitOf(u.theta, u.phi);
  double offAxis = 180.0;
  for (const LookDown axis : {LookDown::OpticAxis, LookDown::SecondOpticAxis})
    if (const std::optional<ViewAngles> a = aim(axis))
      offAxis = std::min(offAxis, LineAngle(view, UnitOf(a->theta, a->phi)));
  // The angles are cut to a tenth of a degree after the draw.
  MIRAVEL_FUZZ_CHECK(offAxis >= kMinOffCentreDegrees - 0.15 && offAxis <= kMaxOffCentreDegrees + 0.15,
                     "an off-centre section %.3f° off the nearest optic axis", offAxis);
  const Direction frame[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const Direction& axis : frame)
    MIRAVEL_FUZZ_CHECK(LineAngle(view, axis) >= kOffCentreClearDegrees - 1e-9,
                       "an off-centre section %.3f° from a principal axis", LineAngle(view, axis));
}

void CheckUnknown(const UnknownMineral& u, bool generated) {
  CheckIndices(u, generated);
  CheckSection(u);
  MIRAVEL_FUZZ_CHECK(u.thicknessUm >= kMinThicknessUm && u.thicknessUm <= kMaxThicknessUm &&
                         u.thicknessUm == std::floor(u.thicknessUm),
                     "thickness %g µm", u.thicknessUm);
  MIRAVEL_FUZZ_CHECK(u.stageDegrees >= 0 && u.stageDegrees <= 359 && u.psi == DegreesToRadians(u.stageDegrees),
                     "stage %d° as %a rad", u.stageDegrees, double{u.psi});
}

void CheckLayout(const WorksheetLayout& layout, std::span<const UnknownMineral> unknowns) {
  const std::size_t n = unknowns.size();
  const std::size_t figurePages = (n + kFiguresPerPage - 1) / kFiguresPerPage;
  const std::size_t keyPages = (n + kKeyRowsPerPage - 1) / kKeyRowsPerPage;
  MIRAVEL_FUZZ_CHECK(layout.pages.size() == figurePages + keyPages, "%zu pages for %zu unknowns", layout.pages.size(),
                     n);
  MIRAVEL_FUZZ_CHECK(layout.width == kA4WidthPt && layout.height == kA4HeightPt, "a page of %g x %g pt", layout.width,
                     layout.height);
  std::size_t next = 0, keyLines = 0;
  for (std::size_t p = 0; p < layout.pages.size(); ++p) {
    const WorksheetPage& page = layout.pages[p];
    MIRAVEL_FUZZ_CHECK(page.answerKey == (p >= figurePages), "page %zu %s the answer key", p + 1,
                       page.answerKey ? "is" : "is not");
    MIRAVEL_FUZZ_CHECK(page.answerKey ? page.figures.empty() : !page.figures.empty() && page.figures.size() <= 6,
                       "page %zu has %zu figures", p + 1, page.figures.size());
    for (const WorksheetFigure& f : page.figures) {
      MIRAVEL_FUZZ_CHECK(f.unknown == next && f.number == static_cast<int>(next) + 1, "figure %d shows unknown %zu",
                         f.number, f.unknown);
      ++next;
      MIRAVEL_FUZZ_CHECK(
          f.size > 0.0 && f.x >= 0.0 && f.y >= 0.0 && f.x + f.size <= layout.width && f.y + f.size <= layout.height,
          "figure %d at (%g, %g) size %g off the page", f.number, f.x, f.y, f.size);
      for (const WorksheetFigure& g : page.figures)
        MIRAVEL_FUZZ_CHECK(
            &f == &g || f.x + f.size <= g.x || g.x + g.size <= f.x || f.y + f.size <= g.y || g.y + g.size <= f.y,
            "figures %d and %d overlap", f.number, g.number);
    }
    for (const OverlayText& t : page.texts) {
      MIRAVEL_FUZZ_CHECK(
          !t.utf8.empty() && t.size > 0.0 && t.x >= 0.0 && t.x <= layout.width && t.y >= t.size && t.y <= layout.height,
          "text '%s' at (%g, %g) size %g off page %zu", t.utf8.c_str(), t.x, t.y, t.size, p + 1);
      if (page.answerKey &&
          t.utf8 == AnswerKeyLine(static_cast<int>(keyLines) + 1, unknowns[std::min(keyLines, n - 1)]))
        ++keyLines;
    }
  }
  MIRAVEL_FUZZ_CHECK(next == n, "%zu figures laid out for %zu unknowns", next, n);
  MIRAVEL_FUZZ_CHECK(keyLines == n, "%zu answer-key lines, in order, for %zu unknowns", keyLines, n);
}

}  // namespace
}  // namespace miravel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace miravel;
  using namespace miravel::fuzz;
  const auto byte = [&](std::size_t i) -> std::uint64_t { return i < size ? data[i] : 0u; };
  std::uint64_t seed = 0;
  for (std::size_t i = 0; i < 8; ++i) seed |= byte(i) << (8 * i);
  const int count = static_cast<int>((byte(8) | byte(9) << 8) % 601);
  const bool generated = (byte(10) & 1u) != 0;
  ColourSettings colour;
  colour.light = (byte(10) & 2u) != 0 ? ColourSettings::Sodium : ColourSettings::White;
  colour.analyserDegrees = (byte(10) & 4u) != 0 ? 0.0 : 90.0;
  colour.plate = static_cast<ColourSettings::Plate>((byte(10) >> 3 & 3u) % 3);
  const UnknownSource source = generated ? UnknownSource::Generated : UnknownSource::Catalogue;

  const std::vector<UnknownMineral> unknowns = DrawUnknowns(seed, count, source);
  MIRAVEL_FUZZ_CHECK(static_cast<int>(unknowns.size()) == count, "%zu unknowns for %d", unknowns.size(), count);
  for (const UnknownMineral& u : unknowns) CheckUnknown(u, generated);

  // The same seed, the same unknowns: a shorter set is the start of the longer.
  const std::vector<UnknownMineral> again = DrawUnknowns(seed, count / 2, source);
  for (std::size_t i = 0; i < again.size(); ++i)
    MIRAVEL_FUZZ_CHECK(Same(again[i], unknowns[i]), "seed %llu drew unknown %zu differently the second time",
                       static_cast<unsigned long long>(seed), i + 1);

  CheckLayout(LayOutWorksheet(unknowns, colour, seed), unknowns);
  return 0;
}
