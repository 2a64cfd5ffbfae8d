// The whole program under a monkey: the real windows, drawn by the real
// renderer, driven by thousands of random user actions, with every rule the
// windows keep checked after each action. A failure names the seed, the action
// and the rules it broke, and lists the actions that led to it.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>

#include "../ui/fake_platform.h"
#include "monkey_log.h"
#include "monkey_plan.h"
#include "monkey_user.h"
#include "monkey_watch.h"
#include "monkey_watchdog.h"
#include "ui/program.h"

namespace miravel {
namespace {

// Far beyond the slowest drawing: an action taking this long hangs.
constexpr std::chrono::seconds kHang{60};

// Every menu the monkey opens makes the offscreen platform say that it cannot
// raise the menu nor grab the keyboard for it; a thousand such lines would
// bury what the run has to say.
class QuietMenus {
 public:
  QuietMenus() { previous_ = qInstallMessageHandler(&QuietMenus::Handle); }
  ~QuietMenus() { qInstallMessageHandler(previous_); }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previous_ != nullptr) previous_(type, context, message);
  }
  static inline QtMessageHandler previous_ = nullptr;
};

std::string Report(const MonkeyPlan& plan, std::size_t failed, const std::vector<std::string>& problems,
                   const std::string& logPath) {
  std::ostringstream out;
  out << "monkey, " << plan.origin << ": action " << failed + 1 << " of " << plan.actions.size() << ", \""
      << ActionText(plan.actions[failed]) << "\", broke the program:\n";
  for (const std::string& problem : problems) out << "  - " << problem << "\n";
  out << "The actions up to it, one a line (replay: MIRAVEL_MONKEY_REPLAY=" << logPath << "):\n";
  for (std::size_t i = 0; i <= failed; ++i) out << ActionText(plan.actions[i]) << "\n";
  return out.str();
}

TEST(Monkey, RandomUserActionsKeepEveryWindowSound) {
  const MonkeyPlan plan = PlanFromEnvironment();
  ASSERT_TRUE(plan.error.empty()) << plan.error;
  FakePlatform platform;
  Drawings drawings;
  Program program(platform, drawings.Renderer(), drawings.ColourRenderer());
  program.Main();
  ProgramWatch watch(program, platform, drawings);
  MonkeyUser user(program, platform);
  const std::vector<std::string> atStart = watch.Check();
  ASSERT_TRUE(atStart.empty()) << "at start-up: " << atStart.front();

  ActionLog log(plan.origin.starts_with("seed") ? "seed" + std::to_string(plan.seed) : "replay");
  std::cout << "monkey, " << plan.origin << ": " << plan.actions.size() << " actions, logged to " << log.Path()
            << std::endl;

  const QuietMenus quiet;
  Watchdog watchdog(kHang);
  const auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration slowest{};
  std::size_t slowestAction = 0;
  for (std::size_t i = 0; i < plan.actions.size(); ++i) {
    const Action& action = plan.actions[i];
    const std::string line = ActionText(action);
    log.Append(line);
    watchdog.Started(std::to_string(i + 1) + " of " + plan.origin + ": " + line);
    watch.Begin(action);
    const auto before = std::chrono::steady_clock::now();
    const std::optional<std::string> failure = user.Perform(action);
    if (const auto took = std::chrono::steady_clock::now() - before; took > slowest) {
      slowest = took;
      slowestAction = i;
    }
    std::vector<std::string> problems = watch.End();
    if (failure) problems.insert(problems.begin(), *failure);
    ASSERT_TRUE(problems.empty()) << Report(plan, i, problems, log.Path());
  }
  log.Remove();

  const auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
  std::cout << "monkey, " << plan.origin << ": " << plan.actions.size() << " actions, " << drawings.count
            << " drawings, " << drawings.colourCount << " colour drawings in "
            << ms(std::chrono::steady_clock::now() - start) << " ms; the slowest, action " << slowestAction + 1
            << ", took " << ms(slowest) << " ms" << std::endl;
  const ActionKind last = plan.actions.empty() ? ActionKind::Key : plan.actions.back().kind;
  if (last == ActionKind::Exit || last == ActionKind::Close) {
    EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "end"), 1) << "the program ends once";
  }
}

}  // namespace
}  // namespace miravel
