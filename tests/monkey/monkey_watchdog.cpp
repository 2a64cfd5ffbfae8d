#include "monkey_watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace miravel {

Watchdog::Watchdog(std::chrono::seconds limit)
    : limit_(limit), thread_([this](std::stop_token stop) { Watch(stop); }) {}

void Watchdog::Started(std::string action) {
  std::lock_guard lock(mutex_);
  action_ = std::move(action);
  since_ = std::chrono::steady_clock::now();
}

void Watchdog::Watch(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    wake_.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
    if (!stop.stop_requested() && std::chrono::steady_clock::now() - since_ > limit_) {
      std::fprintf(stderr, "monkey: no answer for %lld s to the action %s\n", static_cast<long long>(limit_.count()),
                   action_.c_str());
      std::abort();
    }
  }
}

}  // namespace miravel
