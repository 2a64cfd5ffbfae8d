#include "tools/render/section_output.h"

#include <cmath>

#include "export/figure_file.h"
#include "io/native_path.h"
#include "minerals/mineral_names.h"
#include "render/number_text.h"
#include "section/grain_optics.h"
#include "section/section_overlay.h"
#include "section/section_picture.h"
#include "section/stage_colours.h"
#include "section/thin_section.h"
#include "text/conversions.h"
#include "tools/render/figure_summary.h"

namespace miravel {

TeachingOutput SectionOutput(const RenderOptions& options) {
  const ThinSection section = CutSection(SectionSourceOf(options.thinSection),
                                         static_cast<std::uint64_t>(options.seed.value_or(1.0)), options.grains);
  SectionLight light;
  light.colour = options.request.colour;
  light.analyserIn = !options.analyserOut;
  // The stage in whole degrees, as the scroll bar holds it.
  const double rotation = Val(options.request.fields.text[kRotationField]);
  const int stage = std::isfinite(rotation)
                        ? static_cast<int>(std::lround(std::fmod(std::fmod(rotation, 360.0) + 360.0, 360.0))) % 360
                        : 0;
  const int size = options.sizeGiven ? options.request.size : kDefaultSectionSize;
  StageColours colours(section, light);
  TeachingOutput result;
  if (!options.output.empty()) {
    const PixelBuffer picture = DrawSection(section, colours.At(stage), colours.Mount(), SectionView{stage, {}}, size);
    const QString path = PathFromArgument(options.output.c_str());
    result.saved = SaveFigure(path, picture, SectionOverlay(section, light, stage, size),
                              FigureFormatOf(path).value_or(FigureFormat::Png));
  }
  result.summary = "thin-section source=" + section.source.name + " seed=" + std::to_string(section.seed) +
                   " grains=" + std::to_string(section.grains.size()) + " stage=" + std::to_string(stage) +
                   " size=" + std::to_string(size) + " analyser=" + (light.analyserIn ? "in" : "out") + " " +
                   ColourSettingsSummary(options.request.colour);
  if (options.listGrains) {
    for (std::size_t g = 0; g < section.grains.size(); ++g) {
      const Grain& grain = section.grains[g];
      const ColourReadout r = GrainReadout(grain, stage, options.request.colour);
      result.summary += "\ngrain " + std::to_string(g + 1) + " mineral=" + WithoutAccessKey(grain.mineral->caption) +
                        " phi=" + SummaryNumber(grain.orientation.phiDegrees) +
                        " theta=" + SummaryNumber(grain.orientation.thetaDegrees) +
                        " turn=" + std::to_string(grain.orientation.turnDegrees) +
                        " retardation=" + FixedText(r.retardationNm, 1);
    }
  }
  return result;
}

}  // namespace miravel
