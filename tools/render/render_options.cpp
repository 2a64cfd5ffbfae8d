#include "tools/render/render_options.h"

#include <cmath>
#include <string_view>

#include "text/conversions.h"
#include "tools/render/colour_names.h"

namespace miravel {

const char* const kRenderUsage =
    "Usage: miravel-render [OPTION]...\n"
    "Draws the interference figure of the operate window's settings without windows,\n"
    "exactly as the view window shows it, and prints a one-line summary.\n"
    "\n"
    "Settings (each value must be a number; defaults are the start-up state):\n"
    "  --alpha N        refractive index alpha (1.544)\n"
    "  --beta N         refractive index beta (1.544)\n"
    "  --gamma N        refractive index gamma (1.553)\n"
    "  --two-v N        optic angle 2V in degrees (0)\n"
    "  --indices        take the optic angle from the three indices (\"Use 2V\" unticked)\n"
    "  --radius N       angular radius of the field of view in degrees (40)\n"
    "  --phi N          azimuth of the direction of view in degrees (0)\n"
    "  --theta N        polar angle of the direction of view in degrees (0)\n"
    "  --rotation N     stage rotation in degrees (180)\n"
    "  --quality N      image quality: grid step and square size in pixels (5)\n"
    "  --gray           paint in sixteen greys instead of black\n"
    "  --mineral NAME   the indices and 2V of a catalogue mineral, as its menu entry sets them\n"
    "\n"
    "Colour figure (the colour window's picture instead of the isogyre figure):\n"
    "  --colour         draw the interference colours; the indices always come from\n"
    "                   the three index settings, whatever --two-v says\n"
    "  --thickness UM   thickness of the section in micrometres, above 0 (30)\n"
    "  --light LIGHT    white (daylight) or sodium (589 nm) (white)\n"
    "  --plate PLATE    accessory plate: none, gypsum (550 nm) or mica (147 nm) (none)\n"
    "  --parallel       parallel polars (crossed without it)\n"
    "\n"
    "Output:\n"
    "  -o FILE.png      write the 300 x 300 figure as PNG\n"
    "  --grid           also print 'x y k' for every grid point inside the field\n"
    "                   (k: -2 unpainted, -1 black, 0-15 grey brush)\n"
    "  --repeat N       draw the figure N times (for timing)\n"
    "  --list-minerals  list the catalogue: group, entry, title\n"
    "  --version        show the version\n"
    "  --help           show this help\n"
    "\n"
    "Summary line: inside=POINTS painted=POINTS brushes=K:COUNT,...|- melatopes=X,Y;X,Y;X,Y;X,Y dots=N\n"
    "With --colour: colour light=white|sodium plate=none|gypsum|mica polars=crossed|parallel thickness=UM\n"
    "Exit status: 0 on success, 1 when the output cannot be written, 2 on a bad argument.\n";

namespace {

struct FieldOption {
  std::string_view name;
  Field field;
};

constexpr FieldOption kFieldOptions[] = {
    {"--alpha", kAlphaField},   {"--beta", kBetaField}, {"--gamma", kGammaField}, {"--two-v", kTwoVField},
    {"--radius", kRadiusField}, {"--phi", kPhiField},   {"--theta", kThetaField}, {"--rotation", kRotationField},
};

// The place of the text among the names.
template <std::size_t N>
std::optional<int> Chosen(const std::string_view (&names)[N], std::string_view text) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int>(i);
  return std::nullopt;
}

// "option --light needs white or sodium, not 'x'"
std::string NeedsButGot(const std::string& option, const char* needs, const std::string& got) {
  std::string message = "option ";
  message.append(option).append(" needs ").append(needs).append(", not '").append(got).append("'");
  return message;
}

}  // namespace

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args, std::string& error) {
  RenderOptions o;
  std::string colourOnly;  // the first option that only a colour figure takes
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = "option " + arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    const auto number = [&]() -> std::optional<std::string> {
      std::optional<std::string> v = value();
      if (v && !StrictNumber(*v)) {
        error = "option " + arg + " needs a number, not '" + *v + "'";
        return std::nullopt;
      }
      return v;
    };
    bool known = false;
    for (const FieldOption& f : kFieldOptions) {
      if (arg != f.name) continue;
      known = true;
      const std::optional<std::string> v = number();
      if (!v) return std::nullopt;
      o.settings.text[static_cast<std::size_t>(f.field)] = *v;
    }
    if (known) continue;
    if (arg == "--quality") {
      const std::optional<std::string> v = number();
      if (!v) return std::nullopt;
      o.settings.imageQuality = CInt(*StrictNumber(*v));
    } else if (arg == "--repeat") {
      const std::optional<std::string> v = number();
      if (!v) return std::nullopt;
      const double n = *StrictNumber(*v);
      if (!(n >= 1 && n <= 1e6)) {
        error = "option --repeat needs a count from 1 to 1000000";
        return std::nullopt;
      }
      o.repeat = static_cast<int>(n);
    } else if (arg == "-o") {
      const std::optional<std::string> v = value();
      if (!v) return std::nullopt;
      o.output = *v;
    } else if (arg == "--mineral") {
      const std::optional<std::string> v = value();
      if (!v) return std::nullopt;
      o.mineral = *v;
    } else if (arg == "--thickness") {
      const std::optional<std::string> v = value();
      if (!v) return std::nullopt;
      const std::optional<double> t = StrictNumber(*v);
      if (!t || !(*t > 0.0) || !std::isfinite(*t)) {
        error = NeedsButGot(arg, "a positive number of micrometres", *v);
        return std::nullopt;
      }
      o.colourSettings.thicknessUm = *t;
    } else if (arg == "--light") {
      const std::optional<std::string> v = value();
      if (!v) return std::nullopt;
      const std::optional<int> light = Chosen(kLightNames, *v);
      if (!light) {
        error = NeedsButGot(arg, "white or sodium", *v);
        return std::nullopt;
      }
      o.colourSettings.light = static_cast<ColourSettings::Light>(*light);
    } else if (arg == "--plate") {
      const std::optional<std::string> v = value();
      if (!v) return std::nullopt;
      const std::optional<int> plate = Chosen(kPlateNames, *v);
      if (!plate) {
        error = NeedsButGot(arg, "none, gypsum or mica", *v);
        return std::nullopt;
      }
      o.colourSettings.plate = static_cast<ColourSettings::Plate>(*plate);
    } else if (arg == "--parallel") {
      o.colourSettings.parallel = true;
    } else if (arg == "--colour") {
      o.colour = true;
    } else if (arg == "--indices") {
      o.settings.useTwoV = false;
    } else if (arg == "--gray") {
      o.settings.grayScale = true;
    } else if (arg == "--grid") {
      o.grid = true;
    } else if (arg == "--list-minerals") {
      o.listMinerals = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    const bool forColour = arg == "--thickness" || arg == "--light" || arg == "--plate" || arg == "--parallel";
    if (forColour && colourOnly.empty()) colourOnly = arg;
  }
  if (!o.colour && !colourOnly.empty()) {
    error = "option ";
    error.append(colourOnly).append(" needs --colour");
    return std::nullopt;
  }
  if (o.colour && o.grid) {
    error = "option --grid does not apply to --colour";
    return std::nullopt;
  }
  return o;
}

}  // namespace miravel
