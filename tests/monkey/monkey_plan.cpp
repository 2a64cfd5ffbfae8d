#include "monkey_plan.h"

#include <QtGlobal>
#include <fstream>

#include "monkey_dice.h"
#include "monkey_generator.h"

namespace miravel {

namespace {

MonkeyPlan Failed(std::string error) {
  MonkeyPlan plan;
  plan.error = std::move(error);
  return plan;
}

MonkeyPlan Replay(const std::string& path) {
  MonkeyPlan plan;
  plan.origin = "replay of " + path;
  std::ifstream file(path);
  if (!file) return Failed("cannot read " + path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    const std::optional<Action> action = ParseAction(line);
    if (!action) return Failed(path + ":" + std::to_string(number) + ": not an action: " + line);
    plan.actions.push_back(*action);
  }
  return plan;
}

}  // namespace

MonkeyPlan PlanFromEnvironment() {
  if (qEnvironmentVariableIsSet("MIRAVEL_MONKEY_REPLAY")) {
    return Replay(qEnvironmentVariable("MIRAVEL_MONKEY_REPLAY").toStdString());
  }
  MonkeyPlan plan;
  bool ok = true;
  if (qEnvironmentVariableIsSet("MIRAVEL_MONKEY_SEED")) {
    plan.seed = qEnvironmentVariable("MIRAVEL_MONKEY_SEED").toULongLong(&ok, 0);
    if (!ok) return Failed("MIRAVEL_MONKEY_SEED is not a whole number");
  }
  int count = kDefaultActions;
  if (qEnvironmentVariableIsSet("MIRAVEL_MONKEY_ACTIONS")) {
    count = qEnvironmentVariable("MIRAVEL_MONKEY_ACTIONS").toInt(&ok);
    if (!ok || count < 0) return Failed("MIRAVEL_MONKEY_ACTIONS is not a count");
  }
  plan.origin = "seed " + std::to_string(plan.seed);
  Dice dice(plan.seed);
  plan.actions.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i < count; ++i) plan.actions.push_back(RandomAction(dice));
  plan.actions.push_back(FinalAction(dice));
  return plan;
}

}  // namespace miravel
