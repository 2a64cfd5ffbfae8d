#pragma once
// The C API holds one set of settings between calls, as the page's core does:
// each test starts from the start-up state, written through the API itself.

#include <array>
#include <string>
#include <string_view>

#include "web/api/miravel_api.h"

namespace miravel {

inline void SetField(int field, std::string_view text) {
  miravel_set_field(field, text.data(), static_cast<int>(text.size()));
}

// The operate window's start-up fields, a 2V mode, quality 5; a 30 µm section
// in white light between crossed polars with no plate.
inline void ResetApi() {
  const std::array<std::string, 8> startUp{"1.544", "1.544", "1.553", "0", "40", "0", "0", "180"};
  for (int field = 0; field < 8; ++field) SetField(field, startUp[static_cast<std::size_t>(field)]);
  miravel_set_drawing(0, 5);
  miravel_set_colour(30.0, 0, 0, 0);
}

}  // namespace miravel
