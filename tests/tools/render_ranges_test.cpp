// The edges of every numeric option of miravel-render, and every combination
// of options it refuses, run against the real binary: each range at both ends,
// just inside and just outside.
//
// Every row runs with an unknown mineral added: the options are read first, so
// a row the parser takes ends with "unknown mineral" before anything is drawn
// (an 8192-pixel figure, a million repeats or 600 unknowns cost nothing), and
// a row it refuses ends with the option's own message.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/io/file_system.h"
#include "tests/tools/render_run.h"

namespace {

using miravel::testing::Render;
using miravel::testing::RunResult;
using miravel::testing::Snapshot;

constexpr const char* kProbe = " --mineral no-such-mineral";
constexpr const char* kTakenMessage = "miravel-render: unknown mineral 'no-such-mineral'";

struct Row {
  std::string args;      // DIR stands for the test's folder
  bool taken;            // false: refused
  std::string mentions;  // for a refused row: part of its one-line message
};

class RenderRanges : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  void TearDown() override { std::filesystem::remove_all(Dir()); }
  std::string Dir() const { return dir_.path().toStdString(); }

  void Check(const Row& row) {
    std::string args = row.args;
    for (std::size_t at; (at = args.find("DIR")) != std::string::npos;) args.replace(at, 3, Dir());
    const RunResult r = Render(args + kProbe);
    EXPECT_EQ(r.status, 2) << args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": one line: " << r.err;
    EXPECT_EQ(r.out, "") << args;
    if (row.taken) {
      EXPECT_EQ(r.err.rfind(kTakenMessage, 0), 0u) << args << " should be taken: " << r.err;
    } else {
      EXPECT_EQ(r.err.find("unknown mineral"), std::string::npos) << args << " should be refused: " << r.err;
      EXPECT_NE(r.err.find(row.mentions), std::string::npos) << args << ": " << r.err;
    }
  }

 private:
  QTemporaryDir dir_;
};

// A number in [low, high]: both ends and just inside taken, just outside refused.
void Edges(std::vector<Row>& rows, const std::string& before, const std::string& option, const std::string& after,
           const char* low, const char* inLow, const char* outLow, const char* high, const char* inHigh,
           const char* outHigh) {
  const auto row = [&](const char* value, bool taken) {
    rows.push_back({before + option + " " + value + after, taken, option});
  };
  row(low, true);
  row(inLow, true);
  row(inHigh, true);
  row(high, true);
  row(outLow, false);
  row(outHigh, false);
}

std::vector<Row> EdgeRows() {
  std::vector<Row> rows;
  Edges(rows, "", "--quality", "", "1", "2", "0.999", "32767", "32766", "32767.01");
  Edges(rows, "", "--repeat", "", "1", "2", "0.999", "1000000", "999999", "1000000.001");
  Edges(rows, "--colour ", "--size", "", "64", "65", "63", "8192", "8191", "8193");
  Edges(rows, "--chart ", "--size", "", "64x64", "65x65", "63x100", "8192x8192", "8191x64", "100x8193");
  Edges(rows, "--chart ", "--max-retardation", "", "100", "100.01", "99.99", "20000", "19999.99", "20000.01");
  Edges(rows, "", "--worksheet", " -o DIR/sheet.pdf", "1", "2", "0", "600", "599", "601");
  Edges(rows, "--worksheet 1 -o DIR/sheet.pdf ", "--seed", "", "0", "1", "-1", "9007199254740992", "9007199254740991",
        "9007199254740994");
  Edges(rows, "", "--animate", " -o DIR/turn.gif", "2", "3", "1", "720", "719", "721");
  Edges(rows, "--colour ", "--light", "", "400", "400.1", "399.9", "700", "699.9", "700.1");
  Edges(rows, "--colour ", "--wedge", "", "0", "0.1", "-0.1", "2240", "2239.9", "2240.1");
  Edges(rows, "--colour ", "--analyser", "", "0", "0.1", "-0.1", "180", "179.9", "180.1");
  Edges(rows, "--colour ", "--objective", "", "0.1", "0.11", "0.099", "0.95", "0.94", "0.951");
  // Whole numbers only.
  rows.push_back({"--colour --size 64.5", false, "--size"});
  rows.push_back({"--chart --size 100x64.5", false, "--size"});
  rows.push_back({"--worksheet 2.5 -o DIR/sheet.pdf", false, "--worksheet"});
  rows.push_back({"--worksheet 1 -o DIR/sheet.pdf --seed 1.5", false, "--seed"});
  rows.push_back({"--animate 2.5 -o DIR/turn.gif", false, "--animate"});
  rows.push_back({"--animate -o DIR/turn.gif", true, ""});  // the default count of frames
  // The thickness: above 0 and finite (its upper end: ThicknessRange below).
  for (const char* t : {"0.1", "0.1001", "30", "9999.9", "10000"})
    rows.push_back({"--colour --thickness " + std::string(t), true, ""});
  for (const char* t : {"0", "-1", "inf", "nan", "1e999"})
    rows.push_back({"--colour --thickness " + std::string(t), false, "--thickness"});
  return rows;
}

TEST_F(RenderRanges, EveryNumericOptionAtItsEdges) {
  for (const Row& row : EdgeRows()) Check(row);
}

TEST_F(RenderRanges, EveryRefusedCombination) {
  const Row rows[] = {
      // The accessory slot holds one thing; the wedge is --wedge NM.
      {"--colour --plate wedge", false, "option --plate needs none, gypsum or mica, not 'wedge'"},
      {"--colour --plate gypsum --wedge 500", false, "options --plate and --wedge both fill the accessory slot"},
      {"--colour --wedge 500 --plate mica", false, "options --wedge and --plate both fill the accessory slot"},
      {"--colour --plate none --wedge 500", true, ""},
      {"--colour --plate gypsum", true, ""},
      {"--colour --wedge 500", true, ""},
      // One picture at a time.
      {"--colour --chart", false, "give one"},
      {"--chart --worksheet 1 -o DIR/sheet.pdf", false, "give one"},
      {"--colour --animate -o DIR/turn.gif", false, "give one"},
      {"--worksheet 1 --animate -o DIR/sheet.pdf", false, "give one"},
      // What only one kind of picture takes.
      {"--analyser 90", false, "option --analyser needs --colour"},
      {"--thickness 30", false, "option --thickness needs --colour"},
      {"--size 300", false, "option --size needs --colour"},
      {"--chart --thickness 30", true, ""},
      {"--colour --grid", false, "option --grid applies only to the isogyre figure"},
      {"--chart --grid", false, "--grid"},
      {"--grid", true, ""},
      {"--max-retardation 2000", false, "option --max-retardation needs --chart"},
      {"--colour --max-retardation 2000", false, "option --max-retardation needs --chart"},
      {"--seed 1", false, "option --seed needs --worksheet"},
      {"--generated", false, "option --generated needs --worksheet"},
      {"--worksheet 1 --seed 5 --generated -o DIR/sheet.pdf", true, ""},
      {"--colour --size 100x200", false, "option --size takes WxH only with --chart"},
      {"--colour --size 200x200", true, ""},
      {"--chart --size 100x200", true, ""},
      // The file each picture is written as.
      {"--animate -o DIR/turn.png", false, "option --animate needs -o FILE.gif"},
      {"--animate", false, "option --animate needs -o FILE.gif"},
      {"--colour -o DIR/figure.gif", false, "only --animate writes a .gif file"},
      {"--worksheet 1 -o DIR/sheet.png", false, "option --worksheet needs -o FILE.pdf"},
      {"--worksheet 1", false, "option --worksheet needs -o FILE.pdf"},
      {"--chart -o DIR/chart.pdf", true, ""},
      {"--colour -o DIR/figure.svg", true, ""},
  };
  for (const Row& row : rows) Check(row);
  EXPECT_TRUE(Snapshot(Dir()).empty()) << "nothing written";
}

TEST_F(RenderRanges, EdgesAreDrawn) {
  // Taken values are drawn too, where a drawing at that edge is cheap.
  for (const char* args :
       {"--colour --size 64 --analyser 180 --light 700 --objective 0.95", "--colour --size 64 --analyser 0 --light 400",
        "--colour --size 64 --wedge 2240 --objective 0.1", "--colour --size 64 --thickness 0.1",
        "--colour --size 64 --thickness 10000", "--chart --size 64x64 --max-retardation 100",
        "--chart --size 64x64 --max-retardation 20000"}) {
    const RunResult r = Render(std::string(args) + " -o " + Dir() + "/edge.png");
    EXPECT_EQ(r.status, 0) << args << ": " << r.err;
    EXPECT_EQ(r.err, "") << args;
  }
}

// The thickness from 0.1 to 10000 µm, once the program states that range in
// its help; until then the old rule (any positive number) holds and these rows
// are skipped.
TEST_F(RenderRanges, ThicknessRange) {
  const RunResult help = Render("--help");
  ASSERT_EQ(help.status, 0);
  const std::size_t at = help.out.find("  --thickness");
  ASSERT_NE(at, std::string::npos);
  const std::string line = help.out.substr(at, help.out.find('\n', at) - at);
  if (line.find("10000") == std::string::npos)
    GTEST_SKIP() << "this miravel-render does not state the thickness range 0.1 to 10000 micrometres: " << line;
  const Row rows[] = {
      {"--colour --thickness 0.1", true, ""},
      {"--colour --thickness 10000", true, ""},
      {"--colour --thickness 0.0999", false, "--thickness"},
      {"--colour --thickness 10000.1", false, "--thickness"},
      {"--colour --thickness 1e-9", false, "--thickness"},
  };
  for (const Row& row : rows) Check(row);
}

}  // namespace
