// The thin section on the web page: a slide cut from a rock or a mineral,
// drawn through the eyepiece at the page's stage angle in the page's light,
// the readout under the pointer, a grain centred by a tap, and the centred
// grain's fields for the Bertrand lens. The same code as the thin section
// window and miravel-render --thin-section.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "minerals/mineral_names.h"
#include "render/colour_figure.h"
#include "render/colour_readout.h"
#include "render/figure_inputs.h"
#include "render/figure_settings.h"
#include "render/readout_text.h"
#include "request/request_link.h"
#include "section/grain_optics.h"
#include "section/grain_section_kind.h"
#include "section/rocks.h"
#include "section/section_overlay.h"
#include "section/section_picture.h"
#include "section/section_readout.h"
#include "section/stage_colours.h"
#include "section/thin_section.h"
#include "section/unknown_section.h"
#include "teaching/score_text.h"
#include "web/api/answer_arguments.h"
#include "web/api/figure_state.h"
#include "web/api/json_text.h"
#include "web/api/miravel_api.h"
#include "web/api/overlay_json.h"
#include "web/api/page_request.h"
#include "web/api/passed_text.h"
#include "web/api/returned_values.h"
#include "web/api/seed_argument.h"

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
  std::optional<SectionExercise> exercise;  // an unknown section on the stage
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

// A picture's side, held to the colour figure's range as the page's other
// pictures are.
int Side(int size) { return std::clamp(size, kMinColourFigureSize, kMaxColourFigureSize); }

// The stage in whole degrees, brought into 0 … 359.
int Stage(int degrees) { return (degrees % 360 + 360) % 360; }

const Grain* GrainAt(int index) {
  const ThinSection& section = Current().section;
  if (index < 0 || static_cast<std::size_t>(index) >= section.grains.size()) return nullptr;
  return &section.grains[static_cast<std::size_t>(index)];
}

// While an unknown is on the stage and not revealed, nothing names its minerals.
bool Hidden() {
  const Slide& s = Current();
  return s.exercise && !s.exercise->revealed;
}

int CentredGrain() {
  const Slide& slide = Current();
  constexpr int kSide = 300;
  return GrainUnder(slide.section, slide.view, kSide, kSide / 2.0, kSide / 2.0);
}

// The fields of the figure the Bertrand lens shows of the grain, under the
// page's radius of view.
SettingsValues LensFields(const Grain& grain, int stageDegrees) {
  return GrainFields(grain, GrainRotation(grain, stageDegrees), WebFields().text[kRadiusField]);
}

FigureInputs LensInputs(const Grain& grain, int stageDegrees) {
  return ReadFigureInputs(LensFields(grain, stageDegrees));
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
  Slide& slide = Current();
  slide.colours.reset();
  slide.section = CutSection(source, SeedArgument(seed), grains);
  slide.view.centre = {};
  slide.exercise.reset();
  return static_cast<int>(slide.section.grains.size());
}

// The exercise's number-th unknown section (from 1) of the seed, with the
// grain count held as a cut holds it; nothing names its minerals until
// miravel_section_reveal. The grains cut.
int miravel_section_unknown(double seed, int number, int grains) {
  const std::uint64_t s = SeedArgument(seed);
  const int n = number > 1 ? number : 1;
  Slide& slide = Current();
  slide.colours.reset();
  slide.section = CutSection(UnknownSectionSource(s, n), UnknownSectionSeed(s, n), grains);
  slide.view.centre = {};
  slide.exercise = SectionExercise{n, s, false};
  return static_cast<int>(slide.section.grains.size());
}

// The centred grain's answer judged as the colour window's exercise judges
// it (AnswerOf's arguments), with the stage at that angle: the answer box's
// text, or "" with no unknown on the stage or no grain at the cross-hairs.
const char* miravel_section_answer(int kind, int sign, double twoVDegrees, int section, int stageDegrees) {
  static std::string slot;
  const Slide& slide = Current();
  const Grain* g = GrainAt(CentredGrain());
  if (!slide.exercise || !g) return Kept(slot, "");
  const UnknownMineral unknown = UnknownOfGrain(*g, Stage(stageDegrees), WebColour().thicknessUm);
  const ExerciseAnswer answer = AnswerOf(kind, sign, twoVDegrees, section);
  return Kept(slot, ScoreText(ScoreAnswer(unknown, answer), slide.exercise->number, unknown));
}

// Names every grain again: the caption then says what the section holds.
void miravel_section_reveal() {
  if (Current().exercise) Current().exercise->revealed = true;
}

// What the eyepiece shows with the Bertrand lens in, size × size RGBA: the
// centred grain's interference figure in convergent light as the colour
// figure draws it, or with the analyser out only the light, which forms no
// figure. Null with the cross-hairs on the mount.
const std::uint8_t* miravel_section_lens_figure(int size, int stageDegrees) {
  Slide& slide = Current();
  const Grain* g = GrainAt(CentredGrain());
  if (!g) return nullptr;
  slide.view.stageDegrees = Stage(stageDegrees);
  if (!slide.analyserIn) {
    const Pixel mount = Colours().Mount();
    return RgbaBytes(DrawSection(slide.section, std::vector<Pixel>(slide.section.grains.size(), mount), mount,
                                 slide.view, Side(size)));
  }
  return RgbaBytes(DrawColourFigure(LensInputs(*g, slide.view.stageDegrees), WebColour(), Side(size)));
}

// The link of the page's request with the centred grain's fields in place
// of its own: what the page's drawing workers draw the lens's figure from,
// the same figure miravel_section_lens_figure draws. "" with the
// cross-hairs on the mount.
const char* miravel_section_lens_link(int stageDegrees) {
  static std::string slot;
  const Grain* g = GrainAt(CentredGrain());
  if (!g) return Kept(slot, "");
  FigureRequest request = PageRequest();
  request.fields = LensFields(*g, Stage(stageDegrees));
  request.mineral.clear();
  request.lookDown.reset();
  request.diagonal = false;
  request.unknown = true;
  return Kept(slot, LinkOf(request));
}

// The lens's figure's readout at (x, y) of its 300-system, without the
// crystal's names while an unknown is hidden; "" outside the field.
const char* miravel_section_lens_readout(double x, double y, int stageDegrees) {
  static std::string slot;
  const Grain* g = GrainAt(CentredGrain());
  if (!g) return Kept(slot, "");
  const ColourReadout r = ReadColourAt(LensInputs(*g, Stage(stageDegrees)), WebColour(), x, y);
  if (!r.inside) return Kept(slot, "");
  return Kept(slot, Hidden() ? UnknownReadoutText(r) : ReadoutText(r));
}

// The analyser in (1) or out (0): out, the grains show colourless.
void miravel_section_analyser(int in) { Current().analyserIn = in != 0; }

// The size × size eyepiece with the stage at that angle, as RGBA bytes.
const std::uint8_t* miravel_section_draw(int size, int stageDegrees) {
  Slide& slide = Current();
  slide.view.stageDegrees = Stage(stageDegrees);
  StageColours& colours = Colours();
  return RgbaBytes(
      DrawSection(slide.section, colours.At(slide.view.stageDegrees), colours.Mount(), slide.view, Side(size)));
}

// The scale bar's label and the caption, as overlay JSON (OverlayJson).
const char* miravel_section_overlay(int size, int stageDegrees) {
  static std::string slot;
  const Slide& slide = Current();
  const SectionExercise* exercise = slide.exercise ? &*slide.exercise : nullptr;
  return Kept(slot, OverlayJson(SectionOverlay(slide.section, PageLight(), Stage(stageDegrees), Side(size), exercise)));
}

// What lies under the picture's point (px, py) of a size × size picture:
// the readout's line, or "" outside the field and on the mount.
const char* miravel_section_readout(int size, double px, double py, int stageDegrees) {
  static std::string slot;
  Slide& slide = Current();
  slide.view.stageDegrees = Stage(stageDegrees);
  const SectionReadout r = ReadSectionAt(slide.section, slide.view, Side(size), px, py, WebColour(), Hidden());
  return Kept(slot, r.inside ? SectionReadoutText(r) : std::string());
}

// Brings the grain under the picture's point to the cross-hairs; the grain,
// or −1 (nothing moves) on the mount or outside the field.
int miravel_section_centre(int size, double px, double py, int stageDegrees) {
  Slide& slide = Current();
  slide.view.stageDegrees = Stage(stageDegrees);
  const int g = GrainUnder(slide.section, slide.view, Side(size), px, py);
  if (g >= 0) slide.view.centre = slide.section.grains[static_cast<std::size_t>(g)].seed;
  return g;
}

// The grain under the cross-hairs, −1 on the mount.
int miravel_section_centred() { return CentredGrain(); }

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
  // An unknown's fields would name it by its indices.
  if (!g || Hidden()) return Kept(slot, "null");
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
