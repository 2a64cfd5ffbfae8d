#pragma once
// A text the page passes as a pointer to its UTF-8 bytes and their count. The
// count, not a NUL, ends it: a NUL inside stays a character of the text.

#include <cstddef>
#include <string_view>

namespace miravel {

// No bytes for a null pointer or a count below 1.
inline std::string_view PassedText(const char* bytes, int length) {
  if (bytes == nullptr || length <= 0) return {};
  return {bytes, static_cast<std::size_t>(length)};
}

}  // namespace miravel
