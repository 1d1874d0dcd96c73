// Small BMP files written byte by byte, so a test can make their headers lie.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mx {

struct Rgb888 {
  uint8_t r, g, b;
};

// A 24-bit picture; `pixels` row by row from the top. Header size 40 or 12 (the old core
// header); `top_down` stores the rows from the top with a negative height.
std::vector<uint8_t> MakeBmp24(int width, int height, const std::vector<Rgb888>& pixels,
                               uint32_t info_size = 40, bool top_down = false);

void Put16(std::vector<uint8_t>& bytes, size_t at, uint16_t value);
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace mx
