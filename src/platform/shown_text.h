// How text from outside the game (file names, arguments, errors of the system) is shown in a
// message, so that every message is one line and nothing in it reaches the terminal as a command.
#pragma once

#include <string>
#include <string_view>

namespace mx {

// The text with every control character written out (\n, \t, \x1b, ...).
std::string Escaped(std::string_view text);
// An argument or a path as messages show it: quoted, escaped.
std::string Shown(std::string_view argument);

}  // namespace mx
