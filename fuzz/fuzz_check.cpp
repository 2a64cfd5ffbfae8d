#include "fuzz_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace miravel::fuzz {

void Fail(const char* condition, const char* file, int line, const char* format, ...) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n  ", file, line, condition);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::abort();
}

ExactText::ExactText(std::string_view text) : bytes_(new char[text.size()]), size_(text.size()) {
  // An empty view may carry a null pointer, which memcpy must not be given.
  if (size_ != 0) std::memcpy(bytes_.get(), text.data(), size_);
}

}  // namespace miravel::fuzz
