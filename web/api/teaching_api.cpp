// The page's teaching half: the Michel-Lévy chart beside the colour figure,
// exercises of seeded unknowns as the colour window sets them, and the
// worksheet of miravel-render --worksheet, all drawn by the desktop's code.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "render/colour_readout.h"
#include "render/michel_levy_chart.h"
#include "teaching/chart_minerals.h"
#include "teaching/exercise_answer.h"
#include "teaching/score_text.h"
#include "teaching/unknown_labels.h"
#include "teaching/unknown_mineral.h"
#include "teaching/worksheet_layout.h"
#include "web/api/answer_arguments.h"
#include "web/api/figure_state.h"
#include "web/api/miravel_api.h"
#include "web/api/overlay_json.h"
#include "web/api/returned_values.h"
#include "web/api/seed_argument.h"
#include "web/api/teaching_state.h"

namespace miravel {

// The unknown's figure under the field of view the page's fields give; with no
// field (a radius that gives none), none, as the colour window draws it.
FigureInputs UnknownInputs(const UnknownMineral& unknown) {
  const FigureInputs in = ReadFigureInputs(WebFields());
  if (!in.R) {
    FigureInputs none = FigureInputsOf(unknown, 0.0f);
    none.R.reset();
    return none;
  }
  return FigureInputsOf(unknown, *in.R);
}

}  // namespace miravel

namespace {

using namespace miravel;

struct Exercise {
  std::uint64_t seed = 1;
  UnknownDraw draw{1};
  int number = 0;
  std::optional<UnknownMineral> unknown;
};

Exercise& Current() {
  static Exercise exercise;
  return exercise;
}

ChartAxes AxesOf(int width, int height, double maxRetardationNm) {
  ChartAxes axes;
  axes.width = width;
  axes.height = height;
  axes.maxRetardationNm = maxRetardationNm;
  return axes;
}

// The chart's colour settings: the colour window's, with an unknown's own
// thickness while one is set.
ColourSettings ChartColour() {
  const Exercise& e = Current();
  return e.unknown ? ColourSettingsOf(*e.unknown, WebColour()) : WebColour();
}

// As the colour window lays it out: the catalogue's lines, and the line of
// the indices drawn (γ − α) unless an unknown hides them.
MichelLevyGeometry ChartGeometry(int width, int height, double maxRetardationNm) {
  std::optional<ChartMineral> current;
  if (!Current().unknown) {
    const FigureInputs in = ReadFigureInputs(WebFields());
    current = FigureChartMineral(in.alpha, in.gamma, LabelName(PageRequest()));
  }
  static const std::vector<ChartMineral> catalogue = CatalogueChartMinerals();
  std::vector<ChartMineral> lines = catalogue;
  // An unknown's line would be named by its neighbours: the lines stay, unnamed.
  if (Current().unknown)
    for (ChartMineral& line : lines) line.name.clear();
  return LayOutMichelLevyChart(AxesOf(width, height, maxRetardationNm), lines, current, ChartColour().thicknessUm);
}

}  // namespace

extern "C" {

// The width × height chart's colours up to maxRetardationNm, as RGBA bytes.
const std::uint8_t* miravel_chart(int width, int height, double maxRetardationNm) {
  return RgbaBytes(DrawMichelLevyChart(AxesOf(width, height, maxRetardationNm), ChartColour()));
}

// The chart's lines and numbers as overlay JSON (OverlayJson, size the
// larger side); the marker at markerNm on the present thickness when marked.
const char* miravel_chart_overlay(int width, int height, double maxRetardationNm, int marked, double markerNm,
                                  double scale) {
  static std::string slot;
  const MichelLevyGeometry geometry = ChartGeometry(width, height, maxRetardationNm);
  const ChartOverlay chart =
      BuildChartOverlay(geometry, marked ? std::optional<double>(markerNm) : std::nullopt, scale);
  FigureOverlay o;
  o.size = width > height ? width : height;
  o.scale = chart.scale;
  o.ink = chart.ink;
  o.lines = chart.lines;
  o.circles = chart.circles;
  o.texts = chart.texts;
  return Kept(slot, OverlayJson(o));
}

// The thickness (µm) at y of a chart height pixels high.
double miravel_chart_thickness_at(int height, double y) {
  ChartAxes axes;
  axes.height = height;
  return axes.ThicknessAt(y);
}

// A new set of unknowns from the seed (a whole number up to 2^53, held to
// that range), from the first.
void miravel_exercise_seed(double seed) {
  Exercise& e = Current();
  e.seed = SeedArgument(seed);
  e.draw = UnknownDraw(e.seed);
  e.number = 0;
  e.unknown.reset();
}

// The next unknown of the set, from the catalogue or generated; its number.
int miravel_exercise_new(int generated) {
  Exercise& e = Current();
  e.unknown = e.draw.Next(generated ? UnknownSource::Generated : UnknownSource::Catalogue);
  return ++e.number;
}

// The unknown's stage angle in whole degrees; -1 when none is set.
int miravel_exercise_stage() {
  const Exercise& e = Current();
  return e.unknown ? e.unknown->stageDegrees : -1;
}

// The unknown's thickness in µm; 0 when none is set.
double miravel_exercise_thickness() {
  const Exercise& e = Current();
  return e.unknown ? e.unknown->thicknessUm : 0.0;
}

// Turns the unknown's stage to degrees, taken modulo 360.
void miravel_exercise_turn(int degrees) {
  Exercise& e = Current();
  if (!e.unknown) return;
  const int d = ((degrees % 360) + 360) % 360;
  e.unknown->stageDegrees = d;
  e.unknown->psi = DegreesToRadians(d);
}

// The size × size colour figure of the unknown, as RGBA bytes; none without one.
const std::uint8_t* miravel_exercise_figure(int size) {
  const Exercise& e = Current();
  if (!e.unknown) return nullptr;
  return RgbaBytes(DrawColourFigure(UnknownInputs(*e.unknown), ChartColour(), size));
}

// The labels a student reads the unknown by (UnknownFigureOverlay), as overlay JSON.
const char* miravel_exercise_overlay(int size, double scale) {
  static std::string slot;
  const Exercise& e = Current();
  if (!e.unknown) return "null";
  return Kept(slot, OverlayJson(UnknownFigureOverlay(UnknownInputs(*e.unknown), ChartColour(), size, scale)));
}

// What the unknown's figure shows at (x, y) of the 300-system (ReadoutJson).
const char* miravel_exercise_readout(double x, double y) {
  static std::string slot;
  const Exercise& e = Current();
  if (!e.unknown) return "{\"inside\":false}";
  return Kept(slot, ReadoutJson(ReadColourAt(UnknownInputs(*e.unknown), ChartColour(), x, y)));
}

// The questions its section asks: bit 0 the kind, 1 the sign, 2 the 2V.
int miravel_exercise_questions() {
  const Exercise& e = Current();
  if (!e.unknown) return 0;
  const AskedQuestions q = QuestionsFor(*e.unknown);
  return (q.kind ? 1 : 0) | (q.sign ? 2 : 0) | (q.twoV ? 4 : 0);
}

// The answer judged: kind (OpticKind), sign (OpticSign), section
// (SectionKind), each -1 when open, and 2V in degrees (NaN when open).
const char* miravel_exercise_answer(int kind, int sign, double twoVDegrees, int section) {
  static std::string slot;
  const Exercise& e = Current();
  if (!e.unknown) return "";
  const ExerciseAnswer answer = AnswerOf(kind, sign, twoVDegrees, section);
  return Kept(slot, ScoreText(ScoreAnswer(*e.unknown, answer), e.number, *e.unknown));
}

// Ends the unknown and gives its line of the answer key.
const char* miravel_exercise_reveal() {
  static std::string slot;
  Exercise& e = Current();
  if (!e.unknown) return "";
  const std::string line = AnswerKeyLine(e.number, *e.unknown);
  e.unknown.reset();
  return Kept(slot, line);
}

}  // extern "C"
