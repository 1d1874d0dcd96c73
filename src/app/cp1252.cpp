/*
 * Maps each byte to one code point, by table for 0x80 to 0x9F and by its own value elsewhere, and
 * appends that as one to three UTF-8 bytes.
 */
#include "app/cp1252.h"

#include <array>
#include <cstdint>

namespace mx {

namespace {

constexpr char32_t kUndefined = 0xFFFD;

// 0x80..0x9F, the only range where the code page differs from Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC,     kUndefined, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes are enough, since no code point here exceeds 0xFFFD. Byte 0x80 becomes 0x20AC
    // and is written as E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the range test below.
    auto byte = static_cast<uint8_t>(ch);
    char32_t c = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t{byte};
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace mx
