/*
 * Writes control bytes as visible escapes, byte by byte; Shown puts quotes around the result.
 */
#include "platform/shown_text.h"

namespace mx {

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up, as in UTF-8 letters, would otherwise test below
    // 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      out += "\\x";
      // High digit first: 0x1b gives 1, then b.
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::string Shown(std::string_view argument) {
  return "'" + Escaped(argument) + "'";
}

}  // namespace mx
