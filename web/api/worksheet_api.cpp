// The worksheet of miravel-render --worksheet for the page to print: the same
// unknowns, the same A4 layout in points, each figure drawn with the labels a
// student reads it by.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "render/colour_figure.h"
#include "teaching/unknown_labels.h"
#include "teaching/worksheet_layout.h"
#include "web/api/figure_state.h"
#include "web/api/miravel_api.h"
#include "web/api/overlay_json.h"
#include "web/api/seed_argument.h"
#include "web/api/teaching_state.h"

namespace {

using namespace miravel;

std::vector<UnknownMineral>& Unknowns() {
  static std::vector<UnknownMineral> unknowns;
  return unknowns;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// {"answerKey":b,"figures":[{"unknown":i,"number":n,"x":…,"y":…,"size":…}],"texts":[…]},
// the texts as OverlayJson gives them.
std::string PageJson(const WorksheetPage& page) {
  std::string out = "{\"answerKey\":";
  out += page.answerKey ? "true" : "false";
  out += ",\"figures\":[";
  for (std::size_t i = 0; i < page.figures.size(); ++i) {
    const WorksheetFigure& f = page.figures[i];
    if (i > 0) out += ',';
    out += "{\"unknown\":" + std::to_string(f.unknown) + ",\"number\":" + std::to_string(f.number) +
           ",\"x\":" + Number(f.x) + ",\"y\":" + Number(f.y) + ",\"size\":" + Number(f.size) + "}";
  }
  FigureOverlay texts;
  texts.texts = page.texts;
  return out + "],\"overlay\":" + OverlayJson(texts) + "}";
}

}  // namespace

extern "C" {

// The worksheet of count unknowns from the seed, catalogue or generated, as
// JSON: {"width":pt,"height":pt,"pages":[PageJson…]}.
const char* miravel_worksheet(int count, double seed, int generated) {
  static std::string slot;
  const std::uint64_t s = SeedArgument(seed);
  Unknowns() = DrawUnknowns(s, count < 0 ? 0 : count, generated ? UnknownSource::Generated : UnknownSource::Catalogue);
  const WorksheetLayout layout = LayOutWorksheet(Unknowns(), WebColour(), s);
  std::string out = "{\"width\":" + Number(layout.width) + ",\"height\":" + Number(layout.height) + ",\"pages\":[";
  for (std::size_t i = 0; i < layout.pages.size(); ++i) {
    if (i > 0) out += ',';
    out += PageJson(layout.pages[i]);
  }
  return Kept(slot, out + "]}");
}

// Unknown i of the worksheet at size × size as RGBA bytes; none past the last.
const std::uint8_t* miravel_worksheet_figure(int index, int size) {
  if (index < 0 || static_cast<std::size_t>(index) >= Unknowns().size()) return nullptr;
  const UnknownMineral& unknown = Unknowns()[static_cast<std::size_t>(index)];
  return RgbaBytes(DrawColourFigure(UnknownInputs(unknown), ColourSettingsOf(unknown, WebColour()), size));
}

// Its labels (UnknownFigureOverlay at the scale of a file that size), as overlay JSON.
const char* miravel_worksheet_overlay(int index, int size) {
  static std::string slot;
  if (index < 0 || static_cast<std::size_t>(index) >= Unknowns().size()) return "null";
  const UnknownMineral& unknown = Unknowns()[static_cast<std::size_t>(index)];
  return Kept(slot, OverlayJson(UnknownFigureOverlay(UnknownInputs(unknown), ColourSettingsOf(unknown, WebColour()),
                                                     size, FileLabelScale(size))));
}

}  // extern "C"
