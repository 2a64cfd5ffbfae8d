#pragma once
// Property checks of the fuzz targets. A failed check prints what failed and
// aborts, so libFuzzer and the replay tests alike report it as a crash and keep
// the input.

#include <cstddef>
#include <memory>
#include <string_view>

namespace miravel::fuzz {

[[noreturn]] [[gnu::format(printf, 4, 5)]] void Fail(const char* condition, const char* file, int line,
                                                     const char* format, ...);

// A text in a heap block of exactly its own size, so that a read past its end
// is a heap overflow for AddressSanitizer.
class ExactText {
 public:
  explicit ExactText(std::string_view text);
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

}  // namespace miravel::fuzz

// Checks a property; the message (printf format and arguments) is formatted
// only when it fails.
#define MIRAVEL_FUZZ_CHECK(condition, ...) \
  ((condition) ? void() : ::miravel::fuzz::Fail(#condition, __FILE__, __LINE__, __VA_ARGS__))
