#pragma once
// A parameterised test's name made from a case's text: letters and digits
// kept, everything else an underscore.

#include <cctype>
#include <string>

namespace miravel {

inline std::string TestName(std::string text) {
  if (text.empty()) return "empty";
  for (char& ch : text) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return text;
}

}  // namespace miravel
