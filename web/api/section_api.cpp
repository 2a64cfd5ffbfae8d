// The thin section on the web page: a slide cut from a rock or a mineral,
// drawn through the eyepiece at the page's stage angle in the page's light,
// the readout under the pointer, a grain centred by a tap, and the centred
// grain's fields for the Bertrand lens. The same code as the thin section
// window and miravel-render --thin-section.

#include <cstdint>
#include <memory>
#include <string>

#include "minerals/mineral_names.h"
#include "render/figure_settings.h"
#include "section/grain_optics.h"
#include "section/rocks.h"
#include "section/section_overlay.h"
#include "section/section_picture.h"
#include "section/section_readout.h"
#include "section/stage_colours.h"
#include "section/thin_section.h"
#include "web/api/figure_state.h"
#include "web/api/json_text.h"
#include "web/api/miravel_api.h"
#include "web/api/overlay_json.h"
#include "web/api/passed_text.h"
#include "web/api/returned_values.h"

namespace {

using namespace miravel;

// The slide on the stage, where the eyepiece looks, and each grain's colours
// in the light they were found in. The colours hold the section by
// reference, so they are made again whenever it or the light changes.
struct Slide {
  ThinSection section;
  SectionView view;
  bool analyserIn = true;
  std::unique_ptr<StageColours> colours;
};

Slide& Current() {
  static Slide slide = [] {
    Slide s;
    s.section = CutSection(SectionSourceOf("granite"), 1, kDefaultGrains);
    return s;
  }();
  return slide;
}

// The page's light now, the analyser as the section's button has it.
SectionLight PageLight() {
  SectionLight light;
  light.colour = WebColour();
  light.analyserIn = Current().analyserIn;
  return light;
}

// The colours for the page's light, found again only when it changed.
StageColours& Colours() {
  Slide& s = Current();
  const SectionLight light = PageLight();
  if (!s.colours || !(s.colours->Light() == light)) s.colours = std::make_unique<StageColours>(s.section, light);
  return *s.colours;
}

// The stage in whole degrees, brought into 0 … 359.
int Stage(int degrees) { return (degrees % 360 + 360) % 360; }

const Grain* GrainAt(int index) {
  const ThinSection& section = Current().section;
  if (index < 0 || static_cast<std::size_t>(index) >= section.grains.size()) return nullptr;
  return &section.grains[static_cast<std::size_t>(index)];
}

std::string JsonLine(const char* key, const std::string& value, bool last = false) {
  return Quoted(key) + ":" + Quoted(value) + (last ? "" : ",");
}

}  // namespace

extern "C" {

// The rocks a section is cut from, in menu order:
// [{"name","title","source","measured"}…]; a catalogue mineral's section is
// cut by the mineral's name.
const char* miravel_section_rocks() {
  static std::string slot;
  std::string json = "[";
  for (const Rock& rock : Rocks()) {
    if (json.size() > 1) json += ",";
    json += '{';
    json += JsonLine("name", rock.name);
    json += JsonLine("title", rock.title);
    json += JsonLine("source", rock.source);
    json += rock.measured ? "\"measured\":true}" : "\"measured\":false}";
  }
  return Kept(slot, json + "]");
}

// Cuts the section of a rock or mineral named by the text for the seed (a
// whole number, held to 0 … 2⁵³) and grain count (held to the window's
// range); the eyepiece back at the slide's centre. The grains cut, or −1,
// and the section kept, when nothing is of that name.
int miravel_section_cut(const char* name, int length, double seed, int grains) {
  const SectionSource source = SectionSourceOf(PassedText(name, length));
  if (source.shares.empty()) return -1;
  constexpr double kLargestSeed = 9007199254740992.0;  // 2⁵³: every whole number below is a double
  const double s = seed > 0.0 ? (seed < kLargestSeed ? seed : kLargestSeed) : 0.0;  // NaN too gives 0
  Slide& slide = Current();
  slide.colours.reset();
  slide.section = CutSection(source, static_cast<std::uint64_t>(s), grains);
  slide.view.centre = {};
  return static_cast<int>(slide.section.grains.size());
}

// The analyser in (1) or out (0): out, the grains show colourless.
void miravel_section_analyser(int in) { Current().analyserIn = in != 0; }

// The size × size eyepiece with the stage at that angle, as RGBA bytes.
const std::uint8_t* miravel_section_draw(int size, int stageDegrees) {
  Slide& slide = Current();
  slide.view.stageDegrees = Stage(stageDegrees);
  StageColours& colours = Colours();
  return RgbaBytes(DrawSection(slide.section, colours.At(slide.view.stageDegrees), colours.Mount(), slide.view, size));
}

// The scale bar's label and the caption, as overlay JSON (OverlayJson).
const char* miravel_section_overlay(int size, int stageDegrees) {
  static std::string slot;
  return Kept(slot, OverlayJson(SectionOverlay(Current().section, PageLight(), Stage(stageDegrees), size)));
}

// What lies under the picture's point (px, py) of a size × size picture:
// the readout's line, or "" outside the field and on the mount.
const char* miravel_section_readout(int size, double px, double py, int stageDegrees) {
  static std::string slot;
  Slide& slide = Current();
  slide.view.stageDegrees = Stage(stageDegrees);
  const SectionReadout r = ReadSectionAt(slide.section, slide.view, size, px, py, WebColour(), false);
  return Kept(slot, r.inside ? SectionReadoutText(r) : std::string());
}

// Brings the grain under the picture's point to the cross-hairs; the grain,
// or −1 (nothing moves) on the mount or outside the field.
int miravel_section_centre(int size, double px, double py, int stageDegrees) {
  Slide& slide = Current();
  slide.view.stageDegrees = Stage(stageDegrees);
  const int g = GrainUnder(slide.section, slide.view, size, px, py);
  if (g >= 0) slide.view.centre = slide.section.grains[static_cast<std::size_t>(g)].seed;
  return g;
}

// The grain under the cross-hairs, −1 on the mount.
int miravel_section_centred() {
  const Slide& slide = Current();
  constexpr int kSide = 300;
  return GrainUnder(slide.section, slide.view, kSide, kSide / 2.0, kSide / 2.0);
}

// The grain's own turn on the slide (degrees): the Bertrand lens shows its
// figure with the page's rotation at the stage's angle plus this.
int miravel_section_grain_turn(int grain) {
  const Grain* g = GrainAt(grain);
  return g ? g->orientation.turnDegrees : 0;
}

// What the Bertrand lens writes into the page's fields for the grain with
// the stage at that angle, in the order loading a catalogue entry writes
// them: {"mineral":name,"fields":[[field, text]…]}; "null" for no grain.
const char* miravel_section_grain_fields(int grain, int stageDegrees) {
  static std::string slot;
  const Grain* g = GrainAt(grain);
  if (!g) return Kept(slot, "null");
  const SettingsValues fields = GrainFields(*g, GrainRotation(*g, Stage(stageDegrees)));
  std::string json = "{";
  json += JsonLine("mineral", std::string(TitleName(g->mineral->title)));
  json += "\"fields\":[";
  bool first = true;
  for (const Field f : {kTwoVField, kAlphaField, kBetaField, kGammaField, kPhiField, kThetaField, kRotationField}) {
    json += first ? "[" : ",[";
    json += std::to_string(static_cast<int>(f));
    json += ',';
    json += Quoted(fields.text[static_cast<std::size_t>(f)]);
    json += ']';
    first = false;
  }
  return Kept(slot, json + "]}");
}

}  // extern "C"
