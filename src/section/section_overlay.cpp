#include "section/section_overlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "render/number_text.h"
#include "render/settings_description.h"
#include "section/section_picture.h"
#include "section/unknown_section.h"

namespace miravel {

FigureOverlay SectionOverlay(const ThinSection& section, const SectionLight& light, int stageDegrees, int size,
                             const SectionExercise* exercise) {
  FigureOverlay overlay;
  overlay.size = size;
  overlay.scale = size / 600.0;
  const ScaleBar bar = ScaleBarOf(size);
  OverlayText label;
  label.x = (bar.x0 + bar.x1) / 2.0;
  label.y = bar.y - size / 60.0;
  label.anchor = TextAnchor::Middle;
  label.size = std::max(11.0, size / 32.0);
  label.utf8 = bar.label;
  overlay.texts.push_back(label);
  if (exercise) {
    overlay.caption.push_back("Unknown section " + std::to_string(exercise->number));
    overlay.caption.push_back("seed " + std::to_string(exercise->seed));
  } else {
    overlay.caption.push_back(section.source.title);
    if (!section.source.source.empty()) overlay.caption.push_back(section.source.source);
    overlay.caption.push_back("seed " + std::to_string(section.seed));
  }
  overlay.caption.push_back(std::to_string(section.grains.size()) +
                            (section.grains.size() == 1 ? " grain" : " grains"));
  overlay.caption.push_back("t = " + ShortText(light.colour.thicknessUm) + " \u00B5m");
  overlay.caption.push_back("stage " + std::to_string(stageDegrees) + "\u00B0");
  // The light as a figure's caption words it; in parallel light no objective
  // forms a figure, and with the analyser out there are no polars to name.
  const std::vector<SettingPart> parts = DescribeSettings(light.colour);
  overlay.caption.push_back(SettingWords(parts, "light"));
  if (light.analyserIn) {
    overlay.caption.push_back(SettingWords(parts, "polars"));
    if (const std::string plate = SettingWords(parts, "plate"); !plate.empty()) overlay.caption.push_back(plate);
  } else {
    overlay.caption.push_back(kNoAbsorptionData);
  }
  if (exercise && exercise->revealed) overlay.caption.push_back("revealed: " + RevealedSection(section));
  overlay.captionSize = std::max(11.0, size / 50.0);
  return overlay;
}

}  // namespace miravel
