#include "figure_input.h"

#include <string_view>

namespace miravel::fuzz {

FigureInput DecodeFigureInput(const std::uint8_t* data, std::size_t size) {
  const auto byte = [&](std::size_t i) -> unsigned { return i < size ? data[i] : 0u; };
  FigureInput input;
  input.settings.useTwoV = (byte(0) & 1u) != 0;
  input.settings.grayScale = (byte(0) & 2u) != 0;
  input.ownBrushSelected = (byte(0) & 4u) != 0;
  input.settings.imageQuality = static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(1) | byte(2) << 8));

  if (size <= 3) return input;
  std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    const std::size_t end = rest.find('\0');
    input.settings.text[field] = std::string(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return input;
}

}  // namespace miravel::fuzz
