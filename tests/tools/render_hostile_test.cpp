// miravel-render against hostile input and a hostile system: memory that runs
// out, a destination that cannot take the file, a reader that goes away,
// arguments holding control characters, numbers beyond single precision.
// Each case runs the real binary, without a shell, with its own limits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "export/rotation_file.h"
#include "render/figure_inputs.h"
#include "render/figure_overlay.h"
#include "render/figure_settings.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro of its own and Clang answers through __has_feature.
// That call sits in an #if of its own, because a preprocessor that does not know __has_feature
// could not parse it on the line that tests for it.
#define MIRAVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRAVEL_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

// A default Outcome stands for a child that never ran: exited is false, so each check of the form
// "exited and status N" fails on it.
struct Outcome {
  bool exited = false;
  int status = -1;  // the exit status, or the signal that ended it
  std::string out, err;
};

// The tests fill this by position, as in Render({args, limit}), so args must stay first and
// addressSpace second. RLIM_INFINITY means that RunChild leaves that limit as inherited.
struct Child {
  std::vector<std::string> args;
  rlim_t addressSpace = RLIM_INFINITY;  // bytes
  rlim_t cpuSeconds = RLIM_INFINITY;
  rlim_t fileSize = RLIM_INFINITY;  // bytes: a write past it fails (EFBIG) as on a full disk
  bool stdoutReaderGone = false;    // standard output a pipe whose reader has closed
};

// A file that cannot be opened reads as an empty string, the same as an empty file. Binary mode
// keeps the bytes as they are, which the signature checks and byte comparisons rely on.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs miravel-render in dir with the arguments as they are (no shell to
// read them), two drawing threads whatever the machine, standard output and
// error into files beside dir.
Outcome RunChild(const Child& c, const std::string& dir) {
  // For a dir ending in /work these are work.out and work.err in its parent folder, so they never
  // show up when a test lists the work folder. Each run in the same folder truncates and reuses
  // them.
  const std::string out = dir + ".out", err = dir + ".err";
  int closedPipe[2] = {-1, -1};
  if (c.stdoutReaderGone) {
    // Without a pipe nothing is started, and the default Outcome makes the caller's checks fail.
    if (::pipe(closedPipe) != 0) return {};
    ::close(closedPipe[0]);  // no reader, before the child exists
  }
  // From here to execv the child changes only itself: the folder, descriptors, signals and limits
  // of the test process stay as they were, while the program started inherits them.
  const pid_t child = ::fork();
  if (child == 0) {
    // _exit rather than exit, so that the child neither runs the test process's exit handlers nor
    // flushes its copied output buffers a second time. 126 (set-up failed) and 127 (no exec) are
    // kept apart from the 0, 1 and 2 the tests expect of the program.
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    // Opened after the chdir, so dir has to be an absolute path. With the reader gone, no .out
    // file is made by this run, since everything written to standard output goes to the pipe.
    const int o = c.stdoutReaderGone ? closedPipe[1] : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (o < 0 || e < 0) ::_exit(126);
    ::dup2(o, STDOUT_FILENO);
    ::dup2(e, STDERR_FILENO);
    // An ignored signal stays ignored through execv. If the test process were started with SIGPIPE
    // ignored, the program would inherit that and the broken-pipe cases would pass without its
    // doing anything.
    std::signal(SIGPIPE, SIG_DFL);  // the program must look after it itself
    // Soft and hard limit are set alike, so the program cannot raise its own limit again. The
    // limit survives execv and covers the whole address space, libraries and thread stacks
    // included, not just the pixels.
    if (c.addressSpace != RLIM_INFINITY) {
      const rlimit limit{c.addressSpace, c.addressSpace};
      ::setrlimit(RLIMIT_AS, &limit);
    }
    // CPU time is summed over the threads. A program that goes past it is ended by a signal, so
    // exited is false and a check for status 1 fails.
    if (c.cpuSeconds != RLIM_INFINITY) {
      const rlimit limit{c.cpuSeconds, c.cpuSeconds};
      ::setrlimit(RLIMIT_CPU, &limit);
    }
    // The limit holds for each regular file the program writes, and standard output and error are
    // such files here: with 4096, a message longer than that would be cut short too.
    if (c.fileSize != RLIM_INFINITY) {
      const rlimit limit{c.fileSize, c.fileSize};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of the process
    }
    ::setenv("OMP_NUM_THREADS", "2", 1);
    // The pointers refer to the strings in c.args, which outlive the execv. The casts are there
    // because execv takes char* without const.
    std::vector<char*> argv{const_cast<char*>(MIRAVEL_RENDER_EXE)};
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(MIRAVEL_RENDER_EXE, argv.data());
    ::_exit(127);
  }
  // The parent's copy of the write end is closed whether or not the fork worked, so that runs do
  // not use up descriptors.
  if (c.stdoutReaderGone) ::close(closedPipe[1]);
  Outcome result;
  int raw = 0;
  // A failed fork or wait gives the default Outcome, and the output files are not read, as they
  // could be those of an earlier run.
  if (child < 0 || ::waitpid(child, &raw, 0) != child) return result;
  result.exited = WIFEXITED(raw);
  result.status = result.exited ? WEXITSTATUS(raw) : WTERMSIG(raw);
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}

// The text added to a failed check, such as "exit 2, stderr: ..." or "signal 9, stderr: ...".
std::string Shown(const Outcome& o) {
  return (o.exited ? "exit " : "signal ") + std::to_string(o.status) + ", stderr: " + o.err;
}

// One line: a single newline, at the end, and no other control character.
bool OneLine(const std::string& text) {
  // Empty text is refused too, so a failure that says nothing does not pass as a one-line message.
  if (text.empty() || text.back() != '\n') return false;
  // The loop stops before the last byte, the newline already checked. "a\nb\n" is refused at i =
  // 1, and a tab is refused as well.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) return false;
    // The control characters U+0080 to U+009F are two bytes in UTF-8, 0xC2 and then 0x80 to 0x9F.
    // U+009B, for one, is C2 9B. Other characters led by 0xC2, such as the degree sign C2 B0, are
    // let through.
    if (b == 0xC2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return false;
  }
  return true;
}

// Only the names directly in dir, hidden ones included, so a temporary left beside the picture
// makes the set differ from the one expected.
std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Each test gets a fresh object and so an empty folder of its own, which QTemporaryDir removes
// with its contents afterwards. The program runs in the work folder inside it, leaving room beside
// that for the captured output.
class RenderHostile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running with a folder that does not exist.
    ASSERT_TRUE(dir_.isValid());
    work_ = dir_.path().toStdString() + "/work";
    fs::create_directory(work_);
  }
  const std::string& Work() const { return work_; }
  // The path as the test process needs it. The program is given the bare name instead, since it
  // runs with the work folder as its current one.
  std::string In(const std::string& name) const { return work_ + '/' + name; }
  Outcome Render(Child c) const { return RunChild(c, work_); }

 private:
  QTemporaryDir dir_;
  std::string work_;
};

// The address space a small drawing needs with two threads, and room above
// it; a figure of 8192 pixels needs 268 MB for its pixels alone.
constexpr rlim_t kSmallProgram = 200'000'000;

// GTEST_SKIP returns from this function only. The caller must look at IsSkipped() and return by
// itself, or its body would run on under the limit.
void SkipUnderAsan() {
#ifdef MIRAVEL_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no address-space limit can be set";
#endif
}

TEST_F(RenderHostile, RunningOutOfMemoryIsOneLineAndStatusOneAndLeavesTheOldFile) {
  SkipUnderAsan();
  if (::testing::Test::IsSkipped()) return;
  struct Case {
    std::vector<std::string> args;
    std::string file;
    // At 268 MB for 8192 by 8192 pixels, 450 MB has room for one such buffer but not for two (537
    // MB), so the PNG chart can fail later than the cases at 200 MB, which cannot hold even one.
    rlim_t limit;
    // The word the message must use for the thing that could not be drawn.
    std::string what;
  } cases[] = {
      {{"--chart", "--size", "8192x8192", "-o", "c.png"}, "c.png", 450'000'000, "chart"},
      {{"--chart", "--size", "8192x8192", "-o", "c.svg"}, "c.svg", kSmallProgram, "chart"},
      {{"--colour", "--size", "8192", "-o", "f.png"}, "f.png", kSmallProgram, "colour figure"},
      {{"--colour", "--labels", "--size", "8192", "-o", "f.pdf"}, "f.pdf", kSmallProgram, "colour figure"},
      {{"--animate", "2", "--size", "8192", "--light", "sodium", "-o", "r.gif"}, "r.gif", kSmallProgram, "rotation"},
      {{"--worksheet", "2", "--size", "8192", "-o", "w.pdf"}, "w.pdf", kSmallProgram, "worksheet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    { std::ofstream(In(c.file)) << "the old file"; }
    const Outcome run = Render({c.args, c.limit});
    EXPECT_TRUE(run.exited && run.status == 1) << Shown(run);
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find("cannot draw the"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.what), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("out of memory"), std::string::npos) << run.err;
    EXPECT_TRUE(ReadAll(In(c.file)) == "the old file");
    // The file is removed at the end of each round, so that this set holds the name of the current
    // case alone.
    EXPECT_EQ(Names(Work()), std::set<std::string>{c.file});  // no temporary left
    fs::remove(In(c.file));
  }
}

// A drawing that would take hours is never begun when the file cannot be
// written: the CPU limit would end it long before (SIGXCPU).
TEST_F(RenderHostile, TheDestinationIsLookedAtBeforeAnythingIsDrawn) {
  // A folder whose name has the right extension, so that the refusal comes from what it is and not
  // from how it is called.
  fs::create_directory(In("folder.gif"));
  { std::ofstream(In("plain")) << "a file, not a folder"; }
  const std::vector<std::string> slow[] = {
      {"--animate", "720", "--size", "8192"},
      {"--worksheet", "600", "--size", "8192"},
      {"--colour", "--size", "8192", "--repeat", "1000"},
  };
  struct Place {
    std::string gif, pdf, png, reason;  // empty: no such case
  } places[] = {
      {"missing/x.gif", "missing/x.pdf", "missing/x.png", "No such file or directory"},
      {"plain/x.gif", "plain/x.pdf", "plain/x.png", "Not a directory"},
      {"folder.gif", "", "", "Is a directory"},
  };
  for (const Place& place : places)
    for (const std::vector<std::string>& args : slow) {
      Child c{args};
      // Each kind of drawing is given a target with an extension that suits it, so that the
      // extension cannot be the reason for the refusal.
      const std::string target = args[0] == "--animate" ? place.gif : args[0] == "--worksheet" ? place.pdf : place.png;
      if (target.empty()) continue;
      c.args.insert(c.args.end(), {"-o", target});
      // Far less than these drawings need: a program that began to draw first would be ended by
      // the signal and never reach status 1.
      c.cpuSeconds = 20;
      SCOPED_TRACE(args[0] + " -o " + target);
      const Outcome run = Render(c);
      EXPECT_TRUE(run.exited && run.status == 1) << Shown(run);
      EXPECT_TRUE(OneLine(run.err)) << run.err;
      // The target must appear as it was given, followed by the system's reason, as in "cannot
      // write 'plain/x.pdf': Not a directory".
      EXPECT_NE(run.err.find("cannot write '" + target + "': " + place.reason), std::string::npos) << run.err;
    }
}

// Frames and pages are written as they are made: a write that fails part way
// (a full device of our own, a file-size limit on a plain file) is one line
// and status 1, no summary, and the old file is kept.
TEST_F(RenderHostile, AWriteFailingPartWayIsOneLineAndKeepsTheOldFile) {
  // Each list ends in -o, so the file name pushed on later becomes its value.
  const std::vector<std::string> pictures[] = {
      {"--animate", "12", "--size", "256", "-o"},
      {"--worksheet", "8", "--size", "256", "-o"},
      {"--chart", "-o"},
  };
  // Making a device node takes privileges, so an ordinary user runs the file-size cases only.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::mknod(In("full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);  // as /dev/full
  }
  for (const std::vector<std::string>& picture : pictures) {
    const std::string extension = picture[0] == "--animate" ? ".gif" : picture[0] == "--worksheet" ? ".pdf" : ".png";
    { std::ofstream(In("old" + extension)) << "the old file"; }
    Child limited{picture};
    limited.args.push_back("old" + extension);
    // A picture has to come out larger than these 4096 bytes for its write to fail. If one is made
    // smaller or compresses better, it may fit and the case then tests nothing.
    limited.fileSize = 4096;
    SCOPED_TRACE(picture[0]);
    const Outcome run = Render(limited);
    EXPECT_TRUE(run.exited && run.status == 1) << Shown(run);
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    // The summary may be printed only once the file is complete, so a failed write leaves standard
    // output empty.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(ReadAll(In("old" + extension)) == "the old file");
    fs::remove(In("old" + extension));
    if (!root) continue;
    // A device is written in place: the name needs the picture's extension.
    const std::string device = "full" + extension;
    fs::rename(In("full"), In(device));
    Child full{picture};
    full.args.push_back(device);
    const Outcome onDevice = Render(full);
    // The name goes back before the checks, so that the next picture, and the listing at the end,
    // find "full" again.
    fs::rename(In(device), In("full"));
    EXPECT_TRUE(onDevice.exited && onDevice.status == 1) << Shown(onDevice);
    EXPECT_TRUE(OneLine(onDevice.err)) << onDevice.err;
    EXPECT_NE(onDevice.err.find("No space left on device"), std::string::npos) << onDevice.err;
    EXPECT_TRUE(onDevice.out.empty()) << onDevice.out;
  }
  // Listed after all the pictures: a temporary left behind by any of the failed runs would show
  // here.
  EXPECT_EQ(Names(Work()), root ? std::set<std::string>{"full"} : std::set<std::string>{});
  // Skipped only now, after the file-size cases have run and been checked, so the report shows
  // that part of the test was left out.
  if (!root) GTEST_SKIP() << "not root: no device node of our own for the full-device cases";
}

// Holding every frame would need 420 MB for the frames alone; kept up to
// kHeldFramesBytes and drawn again beyond it, they fit with room in the limit.
TEST_F(RenderHostile, ARotationOfManyFramesNeedsBoundedMemory) {
  SkipUnderAsan();
  if (::testing::Test::IsSkipped()) return;
  // Of the 330 MB allowed below, at least 170 MB then remain for the program, its threads and the
  // frame in hand. Raising kHeldFramesBytes past this bound means working out the limit anew.
  static_assert(miravel::kHeldFramesBytes <= 160'000'000, "the limit below leaves room for the frames held");
  const Outcome run = Render({{"--animate", "400", "--size", "512", "--light", "sodium", "-o", "r.gif"}, 330'000'000});
  ASSERT_TRUE(run.exited && run.status == 0) << Shown(run);
  const std::string gif = ReadAll(In("r.gif"));
  // Fatal, because back() below must not be called on an empty string.
  ASSERT_GT(gif.size(), 6u);
  EXPECT_EQ(gif.substr(0, 6), "GIF89a");
  EXPECT_EQ(gif.back(), ';');  // the trailer: every frame written
  EXPECT_NE(run.out.find("rotation frames=400 size=512"), std::string::npos) << run.out;
}

// At 4 bytes a pixel the 48 figures come to 201,326,592 bytes, more than the 200,000,000 the whole
// process may have. The run can succeed only if figures are let go as the pages are written.
TEST_F(RenderHostile, AWorksheetOfManyPagesNeedsTheMemoryOfOne) {
  SkipUnderAsan();
  if (::testing::Test::IsSkipped()) return;
  // 48 figures of 1024 pixels: 200 MB held at once.
  const Outcome run = Render({{"--worksheet", "48", "--size", "1024", "-o", "w.pdf"}, kSmallProgram});
  ASSERT_TRUE(run.exited && run.status == 0) << Shown(run);
  const std::string pdf = ReadAll(In("w.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // The marker that closes a PDF, so the file was finished and not just begun.
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  EXPECT_NE(run.out.find("worksheet unknowns=48"), std::string::npos) << run.out;
}

// Drawn frame by frame (beyond the frames kept, twice each), the rotation is
// byte for byte the file of the frames held at once, dithered or not.
TEST(RotationStream, IsTheFileOfTheFramesHeldAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  miravel::SettingsValues settings;
  settings.text[miravel::kAlphaField] = "1.563";
  settings.text[miravel::kBetaField] = "1.596";
  settings.text[miravel::kGammaField] = "1.601";
  settings.text[miravel::kThetaField] = "20";
  const miravel::FigureInputs in = miravel::ReadFigureInputs(settings);
  const miravel::ColourSettings colour;
  constexpr int kSize = 96, kFrames = 6;
  // It captures by reference, so it may be used only while colour is alive. Both ways of saving
  // get this same function, which leaves the handling of frames as the only difference.
  const miravel::FrameLabels labelled = [&](const miravel::FigureInputs& turned) {
    return miravel::BuildFigureOverlay(turned, colour, kSize, 1.0, "");
  };
  for (const miravel::FrameDither dither : {miravel::FrameDither::None, miravel::FrameDither::Ordered}) {
    const QString held = dir.filePath("held.gif"), streamed = dir.filePath("streamed.gif");
    const std::vector<miravel::PixelBuffer> frames = miravel::RotationFrames(in, colour, kSize, kFrames, labelled);
    const miravel::RotationSave a = miravel::SaveRotation(held, frames, miravel::OverlayInk{}, dither);
    ASSERT_TRUE(a.saved.ok) << a.saved.error.toStdString();
    // Every frame drawn twice, some kept, all kept.
    constexpr std::size_t kFrameBytes = kSize * kSize * sizeof(miravel::Pixel);
    // With room for two frames, two of the six can be kept and the other four have to be drawn
    // again. A second drawing that differed from the first would show as a difference in the
    // bytes.
    for (const std::size_t heldBytes : {std::size_t{0}, 2 * kFrameBytes, miravel::kHeldFramesBytes}) {
      SCOPED_TRACE(heldBytes);
      const miravel::RotationSave b = miravel::SaveRotation(streamed, in, colour, kSize, kFrames, labelled,
                                                            miravel::OverlayInk{}, dither, heldBytes);
      ASSERT_TRUE(b.saved.ok) << b.saved.error.toStdString();
      // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
      EXPECT_TRUE(ReadAll(held.toStdString()) == ReadAll(streamed.toStdString()));
      // Exact equality, with no tolerance: the error must come out the same however many frames
      // were kept, and so must the number of colours.
      EXPECT_EQ(a.paletteError.worst, b.paletteError.worst);
      EXPECT_EQ(a.paletteError.mean, b.paletteError.mean);
      EXPECT_EQ(a.paletteColours, b.paletteColours);
    }
  }
}

// The cases cover a picture sent to standard output as well as text. Text as short as a summary
// may sit in a buffer until it is flushed, so a failure at the flush has to be noticed too.
TEST_F(RenderHostile, AReaderThatGoesAwayIsABrokenPipeAndStatusOne) {
  const std::vector<std::string> cases[] = {
      {"--colour", "-o", "/dev/stdout"},
      {"--colour", "--size", "600", "-o", "/dev/stdout"},
      {"--help"},
      {"--list-minerals"},
      {"--colour"},
      {"--colour", "-o", "f.png"},  // the summary goes to standard output
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args.back());
    Child c{args};
    c.stdoutReaderGone = true;
    const Outcome run = Render(c);
    // A program that left SIGPIPE alone would be ended by the signal here, and exited would be
    // false.
    EXPECT_TRUE(run.exited && run.status == 1) << Shown(run);
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find("Broken pipe"), std::string::npos) << run.err;
  }
}

TEST_F(RenderHostile, TheChartTakesANameWithoutExtensionAndStandardOutputAsPng) {
  fs::create_directory(In("dir.d"));
  // The file must appear under exactly the name given, with nothing added. In dir.d/chart the dot
  // belongs to the folder and is no extension, and CHART.PNG shows that capitals are accepted.
  for (const std::string name : {"chart", "dir.d/chart", "CHART.PNG"}) {
    SCOPED_TRACE(name);
    const Outcome run = Render({{"--chart", "--size", "200x120", "-o", name}});
    ASSERT_TRUE(run.exited && run.status == 0) << Shown(run);
    EXPECT_EQ(ReadAll(In(name)).substr(0, 8), "\x89PNG\r\n\x1a\n");
  }
  const Outcome out = Render({{"--chart", "--size", "200x120", "-o", "/dev/stdout"}});
  ASSERT_TRUE(out.exited && out.status == 0) << Shown(out);
  // The picture must start at the first byte of standard output, so the summary goes to standard
  // error in this case.
  EXPECT_EQ(out.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_NE(out.err.find("chart size=200x120"), std::string::npos) << out.err;  // the summary beside it

  // Only the last extension counts, so c.png.gz is refused although it contains .png.
  for (const std::string name : {"c.gif", "c.txt", "c.png.gz"}) {
    SCOPED_TRACE(name);
    const Outcome run = Render({{"--chart", "-o", name}});
    // Status 2 is for a request the program does not accept, status 1 for work that failed, as
    // with memory or a write.
    EXPECT_TRUE(run.exited && run.status == 2) << Shown(run);
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find("(try --help)"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(In(name)));
  }
}

TEST_F(RenderHostile, ControlCharactersInArgumentsAreEchoedEscaped) {
  struct Case {
    std::vector<std::string> args;
    std::string shown;  // as the message must show it
  } cases[] = {
      {{"--colour", "--light", "so\ndium"}, "so\\ndium"},
      {{"--mineral", "qu\nartz"}, "qu\\nartz"},
      {{"--bogus\n--colour"}, "--bogus\\n--colour"},
      {{"--colour", "--plate", "\x1b[2Jgypsum"}, "\\x1B[2Jgypsum"},
      {{"--colour", "--plate", "mica\r"}, "mica\\r"},
      {{"--colour", "--light", "w\thite\x7f"}, "w\\thite\\x7F"},
      {{"--colour", "--light",
        "\xc2\x9b"
        "31m"},
       "\\u009B31m"},
      {{"--colour", "-o", "no\nsuch/x.png"}, "no\\nsuch/x.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const Outcome run = Render({c.args});
    // Either status will do, since the cases mix values that are refused with a path that cannot
    // be written.
    EXPECT_TRUE(run.exited && (run.status == 1 || run.status == 2)) << Shown(run);
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
  }
}

TEST_F(RenderHostile, AnglesBeyondSinglePrecisionAreRefusedAndNoSummarySaysNan) {
  // These values fit a double but not a float, whose largest value is about 3.4e38. Converted,
  // they become infinite, and the sine or cosine of infinity is nan. Together with --diagonal they
  // must be refused before a file is made.
  const std::vector<std::string> refused[] = {
      {"--mineral", "quartz", "--theta", "1e308", "--diagonal"},
      {"--mineral", "quartz", "--theta", "-1e308", "--diagonal", "--colour", "-o", "x.png"},
      {"--mineral", "muscovite", "--phi", "3e40", "--diagonal"},
      {"--mineral", "muscovite", "--theta", "1e308", "--diagonal", "--animate", "2", "--size", "64", "-o", "x.gif"},
  };
  for (const std::vector<std::string>& args : refused) {
    SCOPED_TRACE(args[3]);
    const Outcome run = Render({args});
    EXPECT_TRUE(run.exited && run.status == 2) << Shown(run);
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find("--diagonal"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
    EXPECT_TRUE(Names(Work()).empty());
  }
  // Drawn as given, the summaries hold numbers or "-", never nan.
  const std::vector<std::string> drawn[] = {
      {"--mineral", "quartz", "--theta", "1e308"},
      {"--mineral", "muscovite", "--phi", "1e41"},
      {"--rotation", "1e308"},
      {"--mineral", "quartz", "--theta", "1e308", "--colour"},
  };
  for (const std::vector<std::string>& args : drawn) {
    SCOPED_TRACE(args[1]);
    const Outcome run = Render({args});
    EXPECT_TRUE(run.exited && run.status == 0) << Shown(run);
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
    // A plain search for the letters: a new word in the summary that contains "inf" or "nan" would
    // fail here as well.
    EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
  }
}

TEST_F(RenderHostile, TheThicknessHasItsStatedRange) {
  struct Case {
    // Both ends belong to the range, and 0.0999 and 10000.01 lie just outside it.
    std::string value;
    bool taken;
  } cases[] = {{"0.1", true},       {"10000", true}, {"30", true},     {"0.0999", false},
               {"10000.01", false}, {"1e6", false},  {"0.001", false}, {"-30", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Outcome run = Render({{"--colour", "--size", "64", "--thickness", c.value}});
    if (c.taken) {
      EXPECT_TRUE(run.exited && run.status == 0) << Shown(run);
      // The value is echoed as it was typed, 10000 and not 1e+04. The space after it keeps
      // "thickness=30" from matching a longer number such as 300.
      EXPECT_NE(run.out.find("thickness=" + c.value + " "), std::string::npos) << run.out;
    } else {
      EXPECT_TRUE(run.exited && run.status == 2) << Shown(run);
      EXPECT_NE(run.err.find("--thickness"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("0.1 to 10000 micrometres"), std::string::npos) << run.err;
    }
  }
  // The help must state the same limits as the error message, so a change of the range has to
  // reach both texts.
  const Outcome help = Render({{"--help"}});
  EXPECT_NE(help.out.find("thickness of the section in micrometres, 0.1 to 10000"), std::string::npos);
}

TEST_F(RenderHostile, TheRotationIsDitheredOrNotAsAsked) {
  struct Case {
    std::vector<std::string> extra;
    // Without --dither the rotation is ordered, the same as when that is asked for.
    std::string dither;
  } cases[] = {{{}, "ordered"}, {{"--dither", "ordered"}, "ordered"}, {{"--dither", "none"}, "none"}};
  for (const Case& c : cases) {
    Child child{{"--animate", "4", "--size", "96", "--mineral", "muscovite", "-o", "r.gif"}};
    child.args.insert(child.args.end(), c.extra.begin(), c.extra.end());
    const Outcome run = Render(child);
    ASSERT_TRUE(run.exited && run.status == 0) << Shown(run);
    EXPECT_NE(run.out.find(" dither=" + c.dither + " "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" palette-delta-e-smoothed-mean="), std::string::npos) << run.out;
  }
  // Two kinds of misuse, an unknown value and the option given for a still figure. Both are
  // refused with a message that names the option.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--animate", "-o", "r.gif", "--dither", "x"},
                                               std::vector<std::string>{"--colour", "--dither", "none"}}) {
    const Outcome run = Render({args});
    EXPECT_TRUE(run.exited && run.status == 2) << Shown(run);
    EXPECT_NE(run.err.find("--dither"), std::string::npos) << run.err;
  }
}

}  // namespace
