#pragma once
// Messages on standard error stay one line whatever the arguments they echo:
// a name or value holding a newline, a tab, an escape sequence or another
// control character is shown escaped, never acted on by the terminal.

#include <string>
#include <string_view>

namespace miravel {

// The text with each C0 control (U+0000–U+001F), DEL and each C1 control
// (U+0080–U+009F, written in UTF-8 as C2 80–C2 9F) written as an escape:
// \n, \r, \t, else \xHH for a byte and \u00HH for a C1 control. Every other
// byte, UTF-8 or not, passes as it is (a file name is the bytes the system
// knows it by).
std::string OneLine(std::string_view text);

}  // namespace miravel
