#pragma once
// The monkey's only source of chance: a 64-bit Mersenne Twister, whose output
// the standard fixes, read through plain modulo arithmetic rather than the
// library's distributions, whose results it leaves to each implementation. So a
// seed gives the same actions on every machine.

#include <cstdint>
#include <random>
#include <span>

namespace miravel {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // A whole number from 0 to n - 1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <class T>
  const T& Pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace miravel
