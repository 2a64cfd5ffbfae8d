// Runs the real miravel-render binary and reads what it prints and writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "export/overlay_painter.h"
#include "minerals/mineral_by_indices.h"
#include "optics/look_down.h"
#include "render/angle_text.h"
#include "render/colour_figure.h"
#include "render/draw_figure.h"
#include "render/figure_inputs.h"
#include "render/figure_overlay.h"
#include "render/pixel_buffer.h"
#include "tests/io/file_system.h"
#include "tests/io/owned_device.h"
#include "tests/tools/render_run.h"

namespace {

// The colour settings of a thickness, a light, a plate and the polars.
miravel::ColourSettings ColourOf(double thicknessUm, miravel::ColourSettings::Light light,
                                 miravel::ColourSettings::Plate plate, bool parallel) {
  miravel::ColourSettings c;
  c.thicknessUm = thicknessUm;
  c.light = light;
  c.plate = plate;
  c.analyserDegrees = parallel ? 0.0 : 90.0;
  return c;
}

using miravel::testing::ReadBytes;
using miravel::testing::Snapshot;
using miravel::testing::TypeOf;
using miravel::testing::WriteBytes;

using miravel::testing::DecodePng;
using miravel::testing::Render;
using miravel::testing::RunResult;

miravel::PixelBuffer ReadPng(const std::string& path) { return DecodePng(ReadBytes(path)); }

// The start-up figure, drawn here.
miravel::PixelBuffer StartUpFigure() {
  miravel::ViewSurface surface;
  miravel::DrawFigure(miravel::SettingsValues{}, surface);
  return surface.pixels();
}

// Each test writes into a directory of its own: other runs of the tests may be
// going on at the same time.
class RenderCli : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // By native name: QTemporaryDir would leave the names that are not UTF-8.
  void TearDown() override { std::filesystem::remove_all(Dir()); }
  std::string Dir() const { return dir_.path().toStdString(); }
  std::string In(const std::string& name) const { return Dir() + '/' + name; }

 private:
  QTemporaryDir dir_;
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string Coordinate(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
  return buffer;
}

TEST_F(RenderCli, DefaultsAreTheStartUpStateAndThePictureIsTheRenderers) {
  const RunResult r = Render("-o " + In("startup.png"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  miravel::SettingsValues startUp;
  miravel::ViewSurface surface;
  const miravel::FigureReport report = miravel::DrawFigure(startUp, surface);
  EXPECT_EQ(FirstLine(r.out), "inside=2809 painted=" + std::to_string(report.painted) +
                                  " brushes=- melatopes=150,150;150,150;" + Coordinate(report.melatopes.x[2]) + "," +
                                  Coordinate(report.melatopes.y[2]) + ";" + Coordinate(report.melatopes.x[3]) + "," +
                                  Coordinate(report.melatopes.y[3]) + " dots=2");
  EXPECT_TRUE(ReadPng(In("startup.png")) == surface.pixels());
}

TEST_F(RenderCli, SummaryLinesOfKnownFigures) {
  struct Case {
    const char* args;
    const char* line;
  };
  const Case cases[] = {
      {"--indices", "inside=2809 painted=324 brushes=- melatopes=150,150;150,150;"},
      {"--indices --alpha 1.715 --beta 1.722 --gamma 1.73", "inside=2809 painted=1741 brushes=- "},
      {"--two-v 60", "inside=2809 painted="},
  };
  for (const Case& c : cases) {
    const RunResult r = Render(c.args);
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_EQ(FirstLine(r.out).rfind(c.line, 0), 0u) << c.args << "\n" << r.out;
  }
  const RunResult sixty = Render("--two-v 60");
  EXPECT_NE(sixty.out.find("melatopes=39.5723305,149.999985;260.427673,150.000015;"), std::string::npos) << sixty.out;
  EXPECT_NE(sixty.out.find(" dots=2"), std::string::npos);
}

TEST_F(RenderCli, GreyModeListsTheBrushesUsed) {
  const RunResult r = Render("--indices --alpha 1.486 --beta 1.658 --gamma 1.658 --gray");
  EXPECT_EQ(r.status, 0);
  const std::string line = FirstLine(r.out);
  const std::size_t at = line.find("brushes=");
  ASSERT_NE(at, std::string::npos);
  const std::string brushes = line.substr(at + 8, line.find(' ', at) - at - 8);
  int total = 0;
  std::size_t pos = 0;
  while (pos < brushes.size()) {
    const std::size_t colon = brushes.find(':', pos);
    const std::size_t comma = std::min(brushes.find(',', pos), brushes.size());
    EXPECT_LE(std::stoi(brushes.substr(pos, colon - pos)), 2) << brushes;
    total += std::stoi(brushes.substr(colon + 1, comma - colon - 1));
    pos = comma + 1;
  }
  EXPECT_EQ(total, 2809);
}

TEST_F(RenderCli, GridListsEveryPointInside) {
  const RunResult r = Render("--grid --quality 10");
  EXPECT_EQ(r.status, 0);
  int lines = 0, black = 0;
  std::size_t pos = r.out.find('\n') + 1;
  while (pos < r.out.size()) {
    const std::size_t end = r.out.find('\n', pos);
    int x = 0, y = 0, k = 0;
    ASSERT_EQ(std::sscanf(r.out.substr(pos, end - pos).c_str(), "%d %d %d", &x, &y, &k), 3);
    EXPECT_LT((x - 150) * (x - 150) + (y - 150) * (y - 150), 22500);
    EXPECT_TRUE(k == -2 || k == -1) << k;
    black += k == -1;
    ++lines;
    pos = end + 1;
  }
  EXPECT_EQ(lines, 697);
  EXPECT_NE(r.out.find("painted=" + std::to_string(black) + " "), std::string::npos);
}

TEST_F(RenderCli, ColourWritesTheColourWindowsFigureAndNamesItsSettings) {
  struct Case {
    const char* args;
    const char* line;
    miravel::ColourSettings colour;
    std::vector<std::pair<miravel::Field, const char*>> fields;
  };
  using miravel::ColourSettings;
  const Case cases[] = {
      // The start-up indices are catalogue quartz's, seen down the axis.
      {"--colour",
       "colour light=white plate=none polars=crossed thickness=30 objective=stereographic analyser=90 circular=no "
       "wedge=none dispersion=on melatopes=150.00,150.00",
       {},
       {}},
      {"--colour --plate gypsum --theta 20 --rotation 150",
       "colour light=white plate=gypsum polars=crossed thickness=30 objective=stereographic analyser=90 circular=no "
       "wedge=none dispersion=on melatopes=212.93,113.67",
       ColourOf(30.0, ColourSettings::White, ColourSettings::Gypsum, false),
       {{miravel::kThetaField, "20"}, {miravel::kRotationField, "150"}}},
      {"--light sodium --colour --parallel --thickness 12.5 --alpha 1.486 --beta 1.658 --gamma 1.658",
       "colour light=sodium plate=none polars=parallel thickness=12.5 objective=stereographic analyser=0 circular=no "
       "wedge=none dispersion=on melatopes=-",
       ColourOf(12.5, ColourSettings::Sodium, ColourSettings::None, true),
       {{miravel::kAlphaField, "1.486"}, {miravel::kBetaField, "1.658"}, {miravel::kGammaField, "1.658"}}},
      // The optic angle is ignored: the colours come from the three indices.
      {"--colour --plate mica --thickness 40 --two-v 60",
       "colour light=white plate=mica polars=crossed thickness=40 objective=stereographic analyser=90 circular=no "
       "wedge=none dispersion=on melatopes=150.00,150.00",
       ColourOf(40.0, ColourSettings::White, ColourSettings::Mica, false),
       {}},
      // Muscovite's acute bisectrix under the oil objective: its melatopes on
      // the optic-axial plane E–W, symmetric about the centre.
      {"--colour --objective oil --light 600 --analyser 45 --circular --wedge 830 --no-dispersion --alpha 1.563 "
       "--beta 1.596 --gamma 1.601 --theta 90",
       "colour light=600 plate=wedge polars=angled thickness=30 objective=oil analyser=45 circular=yes wedge=830 "
       "dispersion=off melatopes=215.76,150.00;84.24,150.00",
       [] {
         ColourSettings c = ColourOf(30.0, ColourSettings::Monochromatic, ColourSettings::Wedge, false);
         c.objective = miravel::kObjectiveOil130;
         c.wavelengthNm = 600.0;
         c.analyserDegrees = 45.0;
         c.circular = true;
         c.wedgeNm = 830.0;
         c.dispersion = false;
         return c;
       }(),
       {{miravel::kAlphaField, "1.563"},
        {miravel::kBetaField, "1.596"},
        {miravel::kGammaField, "1.601"},
        {miravel::kThetaField, "90"}}},
  };
  const std::string file = In("colour.png");
  for (const Case& c : cases) {
    std::remove(file.c_str());
    const RunResult r = Render(std::string(c.args) + " -o " + file);
    ASSERT_EQ(r.status, 0) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, std::string(c.line) + "\n") << c.args;
    miravel::SettingsValues settings;
    for (const auto& [field, text] : c.fields) settings.text[static_cast<std::size_t>(field)] = text;
    const miravel::PixelBuffer written = ReadPng(file);
    ASSERT_EQ(written.Width(), 300) << c.args;
    ASSERT_EQ(written.Height(), 300) << c.args;
    EXPECT_TRUE(written == miravel::DrawColourFigure(settings, c.colour)) << c.args;
    miravel::ViewSurface isogyres;
    miravel::DrawFigure(settings, isogyres);
    EXPECT_FALSE(written == isogyres.pixels()) << c.args;
  }
}

TEST_F(RenderCli, WritesTheFigureAsPng) {
  const RunResult r = Render("--two-v 60 -o " + In("sixty.png"));
  ASSERT_EQ(r.status, 0) << r.err;
  const miravel::PixelBuffer image = ReadPng(In("sixty.png"));
  ASSERT_EQ(image.Width(), 300);
  ASSERT_EQ(image.Height(), 300);
  EXPECT_EQ(image.At(40, 150), miravel::Rgb(0, 0, 255)) << "blue melatope dot";
  EXPECT_EQ(image.At(100, 100), miravel::Rgb(255, 255, 255));
  EXPECT_EQ(image.At(110, 150), miravel::Rgb(0, 0, 0));
}

TEST_F(RenderCli, BadArgumentsNameTheOptionAndExitTwo) {
  struct Case {
    std::string args;
    std::string mentions;
  };
  const Case cases[] = {
      {"--bogus", "--bogus"},
      {"--alpha", "--alpha"},
      {"--radius forty", "--radius"},
      {"--phi 1.2.3", "--phi"},
      {"--repeat 0", "--repeat"},
      {"--mineral unobtainium", "Quartz"},
      {"--colour --thickness 0", "--thickness"},
      {"--colour --thickness -5", "--thickness"},
      {"--colour --thickness abc", "--thickness"},
      {"--colour --thickness 1e999", "--thickness"},
      {"--colour --thickness", "--thickness"},
      {"--colour --light neon", "--light"},
      {"--colour --light 399", "option --light needs white, sodium or a wavelength from 400 to 700 nm, not '399'"},
      {"--colour --objective 0.05", "--objective"},
      {"--colour --objective 1.3", "--objective"},
      {"--colour --objective", "--objective"},
      {"--colour --analyser 181", "option --analyser needs an angle in degrees from 0 to 180"},
      {"--colour --analyser -1", "--analyser"},
      {"--colour --analyser up", "--analyser"},
      {"--colour --wedge 2241", "option --wedge needs a retardation in nm from 0 to 2240"},
      {"--colour --wedge -3", "--wedge"},
      {"--colour --plate gypsum --wedge 500", "options --plate and --wedge both fill the accessory slot"},
      {"--colour --wedge 500 --plate mica", "--wedge and --plate"},
      {"--circular", "option --circular needs --colour"},
      {"--no-dispersion", "option --no-dispersion needs --colour"},
      {"--colour --light", "--light"},
      {"--colour --plate quartz", "--plate"},
      {"--plate gypsum", "--plate"},
      {"--light sodium --parallel", "--light"},
      {"--colour --grid", "--grid"},
      {"-o ''", "option -o needs a file name"},
      {"--mineral ''", "option --mineral needs a mineral name"},
      {"--quality 0", "option --quality needs a number from 1 to 32767"},
      {"--quality 0.5", "--quality"},
      {"--quality -5", "--quality"},
      {"--quality 32767.5", "--quality"},
      {"--quality 1e9", "--quality"},
      {"--look-down", "--look-down"},
      {"--look-down nowhere", "optic-axis, second-axis, bxa, bxo or optic-normal"},
      {"--mineral quartz --look-down second-axis", "--look-down second-axis needs biaxial indices"},
      {"--alpha 1.6 --beta 1.5 --gamma 1.7 --look-down bxa", "alpha <= beta <= gamma"},
      {"--alpha 1.5 --beta 1.5 --gamma 1.5 --diagonal", "alpha <= beta <= gamma"},
      {"--mineral quartz --look-down optic-axis --diagonal", "--diagonal"},
      {"--colour --size 63", "option --size needs a whole number of pixels N or WxH from 64 to 8192"},
      {"--colour --size 8193", "--size"},
      {"--colour --size 300.5", "--size"},
      {"--colour --size abc", "--size"},
      {"--size 600", "option --size needs --colour"},
      {"--labels", "option --labels needs --colour"},
      // In the test's folder, should a regression take the name.
      {"-o " + In("figure.jpg"), "a file name ending in .png, .svg, .pdf or .gif, not '" + In("figure.jpg") + "'"},
      {"--colour -o " + In("notes.png.txt"), "-o"},
  };
  for (const Case& c : cases) {
    const RunResult r = Render(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  for (const char* quality : {"1", "32767"})
    EXPECT_EQ(Render(std::string("--quality ") + quality).status, 0) << "--quality " << quality;
}

// The single-quoted path for the shell.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST_F(RenderCli, WriteFailuresAreOneLineAndExitOne) {
  struct Case {
    std::string args;
    std::string message;  // the line on standard error after "miravel-render: "
  };
  const std::string missing = In("no dir\xff\xfe") + "/figure.png";
  const Case cases[] = {
      // The process's own view of itself, which the kernel refuses to write;
      // nothing can be created or renamed in /proc.
      {"-o /proc/self/status", "cannot write '/proc/self/status': "},
      // The name goes out as the bytes it was given, not UTF-8 or U+FFFD.
      {"-o " + Quoted(missing), "cannot write '" + missing + "': No such file or directory"},
      {"-o /dev/stdout >&-", "cannot write '/dev/stdout': "},
      {">&-", "cannot write standard output: Bad file descriptor"},
  };
  for (const Case& c : cases) {
    const RunResult r = Render(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err.rfind("miravel-render: " + c.message, 0), 0u) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args << ": no summary unless the figure was written";
  }
  EXPECT_TRUE(Snapshot(Dir()).empty()) << "no temporary left behind";
}

TEST_F(RenderCli, WriteFailuresOnAFullDeviceAreOneLineAndExitOne) {
  std::string whyNot;
  const std::string full = miravel::testing::MakeOwnDevice(Dir(), miravel::testing::OwnDevice::Full, whyNot);
  if (full.empty()) GTEST_SKIP() << whyNot;
  struct Case {
    std::string args;
    std::string message;  // the line on standard error after "miravel-render: "
  };
  const Case cases[] = {
      {"-o " + full, "cannot write '" + full + "': No space left on device"},
      {"> " + full, "cannot write standard output: No space left on device"},
      {"--grid --quality 1 > " + full, "cannot write standard output: "},
      {"--list-minerals > " + full, "cannot write standard output: No space left on device"},
      {"--help > " + full, "cannot write standard output: No space left on device"},
      {"--version > " + full, "cannot write standard output: No space left on device"},
  };
  const auto before = Snapshot(Dir());
  for (const Case& c : cases) {
    const RunResult r = Render(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err.rfind("miravel-render: " + c.message, 0), 0u) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args << ": no summary unless the figure was written";
    EXPECT_EQ(TypeOf(full), S_IFCHR) << c.args << ": the device stays a device";
  }
  EXPECT_EQ(Snapshot(Dir()), before) << "no temporary left behind";
}

TEST_F(RenderCli, FailedWriteLeavesTheOldFileAsItWas) {
  ASSERT_EQ(Render("--two-v 60 -o " + In("old.png")).status, 0);
  const auto before = Snapshot(Dir());
  // The whole picture is larger than the limit.
  const RunResult r = Render("-o " + In("old.png"), 1024);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "miravel-render: cannot write '" + In("old.png") + "': File too large\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Snapshot(Dir()), before) << "old bytes unchanged, no temporary";
}

TEST_F(RenderCli, FailedWriteThroughALinkLeavesTheLinkAsItWas) {
  std::string whyNot;
  const std::string full = miravel::testing::MakeOwnDevice(Dir(), miravel::testing::OwnDevice::Full, whyNot);
  if (full.empty()) GTEST_SKIP() << whyNot;
  ASSERT_EQ(Render("--two-v 60 -o " + In("old.png")).status, 0);
  ASSERT_EQ(::symlink(full.c_str(), In("full.png").c_str()), 0);
  const auto before = Snapshot(Dir());
  const RunResult r = Render("-o " + In("full.png"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "miravel-render: cannot write '" + In("full.png") + "': No space left on device\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Snapshot(Dir()), before) << "the old file, the link and the device unchanged, no temporary";
  EXPECT_EQ(TypeOf(full), S_IFCHR);
}

TEST_F(RenderCli, ReplacesAnExistingPngKeepingItsMode) {
  ASSERT_EQ(Render("--two-v 60 -o " + In("figure.png")).status, 0);
  ASSERT_EQ(::chmod(In("figure.png").c_str(), 0640), 0);
  const RunResult r = Render("-o " + In("figure.png"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(ReadPng(In("figure.png")) == StartUpFigure());
  struct stat status {};
  ASSERT_EQ(::stat(In("figure.png").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Snapshot(Dir()).size(), 1u);
}

TEST_F(RenderCli, NonUtf8FileNameIsWrittenByteForByte) {
  const std::string name = "bad\xff\xfe.png";
  const RunResult r = Render("-o " + Quoted(In(name)));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto entries = Snapshot(Dir());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->first, name);
  EXPECT_TRUE(ReadPng(In(name)) == StartUpFigure());
}

TEST_F(RenderCli, PngOnStandardOutputSendsTheSummaryToStandardError) {
  struct Case {
    std::string args;    // FILE stands for the file standard output goes to
    std::string before;  // what FILE holds first
    bool grid;           // whether --grid lines follow the summary
  };
  const Case cases[] = {
      {"-o /dev/stdout > FILE", "", false},
      {"-o /dev/stdout --grid > FILE", "", true},
      {"-o /dev/fd/1 > FILE", "", false},
      {"-o FILE > FILE", "", false},
      {"-o /dev/stdout >> FILE", "pictures so far\n", false},
      {"-o /dev/stdout", "", false},  // the PNG comes down the pipe
  };
  const std::string summary = Render("").out;
  const std::string gridSummary = Render("--grid").out;
  const std::string file = In("out.png");
  for (const Case& c : cases) {
    std::string args = c.args;
    for (std::size_t at; (at = args.find("FILE")) != std::string::npos;) args.replace(at, 4, file);
    WriteBytes(file, c.before);
    const RunResult r = Render(args);
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.err, c.grid ? gridSummary : summary) << c.args;
    const bool toPipe = args.find('>') == std::string::npos;
    const std::string written = toPipe ? r.out : ReadBytes(file);
    if (!toPipe) {
      EXPECT_EQ(r.out, "") << c.args;
    }
    ASSERT_EQ(written.substr(0, c.before.size()), c.before) << c.args;
    EXPECT_TRUE(DecodePng(written.substr(c.before.size())) == StartUpFigure()) << c.args;
  }
}

TEST_F(RenderCli, HelpDocumentsEveryOption) {
  const RunResult r = Render("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* option :
       {"--alpha",    "--beta",          "--gamma",   "--two-v",     "--radius", "--phi",   "--theta",
        "--rotation", "--quality",       "--indices", "--gray",      "-o",       "--grid",  "--repeat",
        "--mineral",  "--list-minerals", "--colour",  "--thickness", "--light",  "--plate", "--parallel"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST_F(RenderCli, MineralSetsTheFieldsLikeItsMenuEntry) {
  const RunResult r = Render("--mineral kyanite --indices");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(" alpha=1.715 beta=1.722 gamma=1.73 two-v=86.55"), std::string::npos) << r.out;
  EXPECT_EQ(FirstLine(r.out).rfind("inside=2809 painted=1741 ", 0), 0u) << r.out;
  for (const char* name : {"serpentine", "antigorite", "Olivine (Fo90Fa10)", "QUARTZ"})
    EXPECT_EQ(Render(std::string("--mineral '") + name + "'").status, 0) << name;
}

TEST_F(RenderCli, ListsTheCatalogueInMenuOrder) {
  const RunResult r = Render("--list-minerals");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 26);
  EXPECT_EQ(FirstLine(r.out), "Tectosilicates\tQuartz\tQuartz  ( Uniaxial , + )");
  EXPECT_NE(r.out.find("Nonsilicates\tAragonite\tAragonite  ( Biaxial , - )\n"), std::string::npos);
}

}  // namespace

namespace {

// The value of "name=" in a summary line.
std::string SummaryValue(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) return {};
  const std::size_t from = at + name.size() + 2;
  return line.substr(from, line.find_first_of(" \n", from) - from);
}

// Both figures aimed by the presets: the angles the textbook gives (θ = Vz
// for an axis, X or Z for the bisectrices, Y for the optic normal), reported
// in the summary, and the isogyre figure's melatopes where they belong.
TEST_F(RenderCli, LookDownAimsBothFiguresAndReportsTheAngles) {
  struct Case {
    const char* args;
    const char* phi;
    const char* theta;  // empty: the optic axis, checked against Vz
    const char* rotation;
  };
  const Case cases[] = {
      {"--mineral muscovite --look-down bxa", "0", "90", "180"},
      {"--mineral muscovite --look-down bxo --diagonal", "0", "0", "135"},
      {"--mineral muscovite --look-down optic-axis", "0", "", "180"},
      {"--mineral muscovite --look-down second-axis", "180", "", "180"},
      {"--mineral diopside --look-down bxa --diagonal", "0", "0", "135"},
      {"--alpha 1.486 --beta 1.658 --gamma 1.658 --look-down optic-axis", "0", "90", "180"},
      {"--mineral quartz --look-down optic-normal --diagonal", "90", "90", "135"},
      {"--mineral olivine --look-down optic-normal", "90", "90", "180"},
      {"--theta 30 --phi 40 --diagonal", "40", "30", ""},
  };
  for (const Case& c : cases) {
    for (const char* figure : {"--indices", "--colour"}) {
      const std::string args = std::string(c.args) + " " + figure;
      const RunResult r = Render(args);
      ASSERT_EQ(r.status, 0) << args << "\n" << r.err;
      EXPECT_EQ(SummaryValue(r.out, "phi"), c.phi) << args;
      const std::string theta = SummaryValue(r.out, "theta");
      const std::string alpha = SummaryValue(r.out, "alpha"), beta = SummaryValue(r.out, "beta"),
                        gamma = SummaryValue(r.out, "gamma");
      if (*c.theta != 0) {
        EXPECT_EQ(theta, c.theta) << args;
      } else {
        // Vz from cos²Vz = α²(γ² − β²)/(β²(γ² − α²)).
        const double a = std::stod(alpha), b = std::stod(beta), g = std::stod(gamma);
        const double vz =
            std::acos(std::sqrt(a * a * (g * g - b * b) / (b * b * (g * g - a * a)))) * 180.0 / std::numbers::pi;
        EXPECT_NEAR(std::stod(theta), vz, 1e-4) << args;
      }
      if (*c.rotation != 0) {
        EXPECT_EQ(SummaryValue(r.out, "rotation"), c.rotation) << args;
      }
      if (std::string(figure) == "--indices" && *c.theta == 0) {
        // The isogyre figure's first melatope (the second for the second
        // axis) at the centre, to the single-precision arc cosine's limit.
        const std::string m = SummaryValue(r.out, "melatopes");
        const std::size_t pair = std::string(c.phi) == "180" ? 1 : 0;
        std::vector<double> xy;
        for (std::size_t p = 0; p < m.size();) {
          const std::size_t end = m.find_first_of(",;", p);
          xy.push_back(std::stod(m.substr(p, end - p)));
          p = end == std::string::npos ? m.size() : end + 1;
        }
        ASSERT_EQ(xy.size(), 8u) << m;
        EXPECT_NEAR(xy[2 * pair], 150.0, 0.15) << args << " " << m;
        EXPECT_NEAR(xy[2 * pair + 1], 150.0, 0.15) << args << " " << m;
      }
    }
  }
  // Without an aim the summary says nothing of the angles.
  EXPECT_EQ(Render("--colour").out.find("phi="), std::string::npos);
}

// The aimed figure is the one the fields give: drawn here from the reported
// angles, it is the same picture.
TEST_F(RenderCli, AimedColourFigureIsTheFiguresOfTheReportedFields) {
  const std::string file = In("aimed.png");
  const RunResult r = Render("--mineral kyanite --colour --look-down optic-axis --diagonal --size 200 -o " + file);
  ASSERT_EQ(r.status, 0) << r.err;
  miravel::SettingsValues fields;
  fields.text = {SummaryValue(r.out, "alpha"),
                 SummaryValue(r.out, "beta"),
                 SummaryValue(r.out, "gamma"),
                 SummaryValue(r.out, "two-v"),
                 "40",
                 SummaryValue(r.out, "phi"),
                 SummaryValue(r.out, "theta"),
                 SummaryValue(r.out, "rotation")};
  EXPECT_TRUE(ReadPng(file) == miravel::DrawColourFigure(fields, miravel::ColourSettings{}, 200));
}

// --size draws the colour figure N × N; --labels adds the labels and the
// caption band exactly as the library paints them, and nothing without it.
TEST_F(RenderCli, SizeAndLabelsMakeTheLibrarysPicture) {
  using miravel::ColourSettings;
  struct Case {
    const char* args;
    std::vector<std::pair<miravel::Field, const char*>> fields;
    ColourSettings colour;
    int size;
    bool labels;
  };
  const Case cases[] = {
      {"--size 64", {}, {}, 64, false},
      {"--size 450 --plate gypsum",
       {},
       ColourOf(30.0, ColourSettings::White, ColourSettings::Gypsum, false),
       450,
       false},
      {"--alpha 1.563 --beta 1.596 --gamma 1.601 --theta 90 --rotation 135 --plate gypsum --labels --size 640",
       {{miravel::kAlphaField, "1.563"},
        {miravel::kBetaField, "1.596"},
        {miravel::kGammaField, "1.601"},
        {miravel::kThetaField, "90"},
        {miravel::kRotationField, "135"}},
       ColourOf(30.0, ColourSettings::White, ColourSettings::Gypsum, false),
       640,
       true},
      {"--labels", {}, {}, 300, true},
      {"--alpha 1.5 --beta 1.6 --gamma 1.7 --theta 20 --labels --parallel",
       {{miravel::kAlphaField, "1.5"},
        {miravel::kBetaField, "1.6"},
        {miravel::kGammaField, "1.7"},
        {miravel::kThetaField, "20"}},
       ColourOf(30.0, ColourSettings::White, ColourSettings::None, true),
       300,
       true},
  };
  const std::string file = In("sized.png");
  for (const Case& c : cases) {
    std::remove(file.c_str());
    const RunResult r = Render(std::string("--colour ") + c.args + " -o " + file);
    ASSERT_EQ(r.status, 0) << c.args << "\n" << r.err;
    miravel::SettingsValues fields;
    for (const auto& [field, text] : c.fields) fields.text[static_cast<std::size_t>(field)] = text;
    const miravel::FigureInputs in = miravel::ReadFigureInputs(fields);
    const miravel::PixelBuffer figure = miravel::DrawColourFigure(in, c.colour, c.size);
    const miravel::PixelBuffer written = ReadPng(file);
    if (!c.labels) {
      EXPECT_TRUE(written == figure) << c.args;
      continue;
    }
    const miravel::FigureOverlay overlay = miravel::BuildFigureOverlay(
        in, c.colour, c.size, miravel::FileLabelScale(c.size), miravel::CatalogueNameOf(in.alpha, in.beta, in.gamma));
    const miravel::PixelBuffer labelled = miravel::LabelledFigure(figure, overlay);
    EXPECT_GT(labelled.Height(), c.size) << c.args;
    EXPECT_TRUE(written == labelled) << c.args << ": " << written.Width() << "x" << written.Height();
  }
}

// The extension chooses the format, for both figures.
TEST_F(RenderCli, ExtensionChoosesPngSvgOrPdf) {
  struct Case {
    const char* args;
    const char* name;
    const char* starts;
    const char* holds;  // or empty
  };
  const Case cases[] = {
      {"--colour --labels --plate gypsum", "f.svg", "<?xml", "<text"},
      {"--colour --labels", "f.SVG", "<?xml", "crossed polars"},
      {"", "isogyres.svg", "<?xml", "data:image/png;base64,"},
      {"--colour --labels --size 400", "f.pdf", "%PDF-", ""},
      {"--gray --indices", "isogyres.pdf", "%PDF-", ""},
      {"--colour", "f.PNG", "\x89PNG", ""},
  };
  for (const Case& c : cases) {
    const RunResult r = Render(std::string(c.args) + " -o " + In(c.name));
    ASSERT_EQ(r.status, 0) << c.args << " " << c.name << "\n" << r.err;
    const std::string bytes = ReadBytes(In(c.name));
    EXPECT_EQ(bytes.rfind(c.starts, 0), 0u) << c.name;
    if (*c.holds != 0) {
      EXPECT_NE(bytes.find(c.holds), std::string::npos) << c.name;
    }
  }
  // The isogyre figure's SVG holds the picture and no label.
  EXPECT_EQ(ReadBytes(In("isogyres.svg")).find("<text"), std::string::npos);
}

// Cairo is the renderer's only drawing library: it still loads neither Qt's
// GUI libraries nor D-Bus.
TEST_F(RenderCli, LinksNeitherQtGuiNorDBus) {
  const RunResult r = Render("--version");
  ASSERT_EQ(r.status, 0);
  FILE* ldd = ::popen((std::string("ldd ") + MIRAVEL_RENDER_EXE).c_str(), "r");
  ASSERT_NE(ldd, nullptr);
  std::string libraries;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, ldd) != nullptr) libraries += buffer;
  ASSERT_EQ(::pclose(ldd), 0);
  EXPECT_NE(libraries.find("libcairo"), std::string::npos) << libraries;
  EXPECT_NE(libraries.find("libQt6Core"), std::string::npos) << libraries;
  for (const char* absent : {"libQt6Gui", "libQt6Widgets", "libQt6DBus", "libdbus"})
    EXPECT_EQ(libraries.find(absent), std::string::npos) << absent << "\n" << libraries;
}

}  // namespace
