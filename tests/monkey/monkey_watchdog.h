#pragma once
// Ends a run whose action has not finished within the limit: a hang shows as
// the action that hung, on stderr, instead of a test that never ends.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace miravel {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit);

  // The action now under way, replacing the one before.
  void Started(std::string action);

 private:
  void Watch(std::stop_token stop);

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::string action_;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  std::jthread thread_;  // last: it starts once the rest is made and stops before it goes
};

}  // namespace miravel
