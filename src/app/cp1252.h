// The game's texts are Windows-1252 bytes; the dump and the trace write UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace mx {

// Bytes the code page leaves undefined become U+FFFD.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace mx
