#pragma once
// The thin section's labels as a file or the web page draws them: the scale
// bar's length above the bar, and the caption that names the section and
// its light.

#include <cstdint>

#include "render/figure_overlay.h"
#include "section/grain_optics.h"
#include "section/thin_section.h"

namespace miravel {

// An exercise's unknown section on the stage: its number, the exercise's
// seed, and whether it is revealed.
struct SectionExercise {
  int number = 0;
  std::uint64_t seed = 0;
  bool revealed = false;
};

// For a size × size picture of the section with the stage at stageDegrees:
// the caption's parts are the section's title and source, seed, grains,
// thickness and stage, then the light, the polars and any plate, or with the
// analyser out what plane-polarised light shows. An unknown section is
// named by its number and the exercise's seed instead, and once revealed
// the section's minerals with their grains end the caption.
FigureOverlay SectionOverlay(const ThinSection& section, const SectionLight& light, int stageDegrees, int size,
                             const SectionExercise* exercise = nullptr);

}  // namespace miravel
