#pragma once
// The keys the monkey presses on whatever has the focus, by the names its
// action lines use.

#include <Qt>
#include <array>
#include <string_view>

namespace miravel {

struct MonkeyKey {
  std::string_view name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

inline constexpr std::array<MonkeyKey, 9> kMonkeyKeys = {{
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Backtab", Qt::Key_Tab, Qt::ShiftModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
}};

}  // namespace miravel
