#include "io/standard_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>

#include "io/native_path.h"
#include "owned_device.h"

namespace miravel {
namespace {

// Each case runs in a child process whose standard output the case replaces;
// the child prints a summary, checks stdout and exits 1 with the message on
// stderr when the check fails, as the command-line program does.
struct OutputCase {
  const char* name;
  // In the child, before printing; given the folder that holds the test's own
  // devices "full" and "null".
  std::function<void(const std::string& devices)> redirect;
  int status;
  const char* message;  // regular expression for the child's stderr
  bool needsDevices = false;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

[[noreturn]] void PrintAndCheck(const OutputCase& c, const std::string& devices) {
  std::fflush(stdout);  // the test framework's own lines stay out of the case
  c.redirect(devices);
  std::printf("figure summary: %s\n", std::string(100, 'x').c_str());
  QString error;
  if (!FlushStandardOutput(error)) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    _exit(1);
  }
  _exit(0);
}

void Onto(const std::string& device) {
  const int fd = ::open(device.c_str(), O_WRONLY);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
}

class StandardOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(StandardOutput, ReportsLostOutput) {
  const OutputCase& c = GetParam();
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string devices = NativePath(dir.path()).toStdString();
  if (c.needsDevices) {
    std::string whyNot;
    if (testing::MakeOwnDevice(devices, testing::OwnDevice::Full, whyNot).empty() ||
        testing::MakeOwnDevice(devices, testing::OwnDevice::Null, whyNot).empty())
      GTEST_SKIP() << whyNot;
  }
  EXPECT_EXIT(PrintAndCheck(c, devices), ::testing::ExitedWithCode(c.status), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandardOutput,
    ::testing::Values(OutputCase{"DeviceFull", [](const std::string& d) { Onto(d + "/full"); }, 1,
                                 "^cannot write standard output: No space left on device\n$", true},
                      OutputCase{"Closed", [](const std::string&) { ::close(STDOUT_FILENO); }, 1,
                                 "^cannot write standard output: Bad file descriptor\n$"},
                      // A small buffer fills while printing: the write fails inside
                      // printf, before the final flush.
                      OutputCase{"FailedEarlier",
                                 [](const std::string& d) {
                                   static char buffer[16];
                                   std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
                                   Onto(d + "/full");
                                 },
                                 1, "^cannot write standard output: ", true},
                      OutputCase{"DevNull", [](const std::string& d) { Onto(d + "/null"); }, 0, "^$", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandardOutputPipe, DeliversEverything) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const OutputCase toPipe{"Pipe", [&pipe](const std::string&) { ::dup2(pipe[1], STDOUT_FILENO); }, 0, "^$"};
  EXPECT_EXIT(PrintAndCheck(toPipe, ""), ::testing::ExitedWithCode(0), "^$");
  ::close(pipe[1]);
  char received[256] = {};
  const ssize_t n = ::read(pipe[0], received, sizeof received - 1);
  ::close(pipe[0]);
  EXPECT_EQ(std::string(received, n > 0 ? static_cast<std::size_t>(n) : 0),
            "figure summary: " + std::string(100, 'x') + "\n");
}

}  // namespace
}  // namespace miravel
