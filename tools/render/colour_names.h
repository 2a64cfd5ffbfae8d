#pragma once
// The names the command line gives the colour figure's lights and accessory
// plates, in the order of ColourSettings' enumerations.

#include <string_view>

namespace miravel {

inline constexpr std::string_view kLightNames[] = {"white", "sodium"};
inline constexpr std::string_view kPlateNames[] = {"none", "gypsum", "mica"};

}  // namespace miravel
