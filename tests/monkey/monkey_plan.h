#pragma once
// The actions of one run, chosen by the environment:
//
//   MIRAVEL_MONKEY_SEED     the dice's seed (default kDefaultSeed)
//   MIRAVEL_MONKEY_ACTIONS  how many random actions before the last one that
//                           ends the program (default kDefaultActions)
//   MIRAVEL_MONKEY_REPLAY   a file of action lines to run instead, such as the
//                           log a failing run leaves behind
//
// A seed with a count gives the same actions every time, and its first n
// actions are those of any longer run with the same seed.

#include <cstdint>
#include <string>
#include <vector>

#include "monkey_action.h"

namespace miravel {

inline constexpr std::uint64_t kDefaultSeed = 20240605;
// A few thousand, so that the sanitizer build stays well within a minute.
inline constexpr int kDefaultActions = 3000;

struct MonkeyPlan {
  std::string origin;  // "seed N" or "replay of FILE", for the messages
  std::uint64_t seed = kDefaultSeed;
  std::vector<Action> actions;
  std::string error;  // why the environment gives no plan, if it does not
};

MonkeyPlan PlanFromEnvironment();

}  // namespace miravel
