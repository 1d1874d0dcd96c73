/*
 * Builds uncompressed 24-bit BMP files in memory and writes them to disk. MakeBmp24 allocates the
 * whole file zeroed, fills in the headers with Put16 and Put32, then stores the pixels, so header
 * fields it does not set stay 0. Tests use the same two functions afterwards to overwrite single
 * fields.
 */
#include "bmp_builder.h"

#include <fstream>

namespace mx {

// Low byte first, as BMP stores its numbers. The position is not checked: both bytes must already
// exist.
void Put16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = uint8_t(value);
  bytes[at + 1] = uint8_t(value >> 8);
}

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

std::vector<uint8_t> MakeBmp24(int width, int height, const std::vector<Rgb888>& pixels,
                               uint32_t info_size, bool top_down) {
  // Rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes and get 12.
  const size_t row_bytes = (size_t(width) * 3 + 3) / 4 * 4;
  const size_t offset = 14 + info_size;
  std::vector<uint8_t> bytes(offset + row_bytes * height, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, uint32_t(bytes.size()));
  Put32(bytes, 10, uint32_t(offset));
  Put32(bytes, 14, info_size);
  // The core header has 16-bit sizes, so its later fields sit at other offsets.
  if (info_size == 12) {
    Put16(bytes, 18, uint16_t(width));
    Put16(bytes, 20, uint16_t(height));
    Put16(bytes, 22, 1);
    Put16(bytes, 24, 24);
  } else {
    Put32(bytes, 18, uint32_t(width));
    Put32(bytes, 22, uint32_t(top_down ? -height : height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 24);
    Put32(bytes, 34, uint32_t(row_bytes * height));
  }
  for (int y = 0; y < height; ++y) {
    // BMP rows normally run from the bottom up: with height 2, row 0 is stored second.
    const int stored = top_down ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const Rgb888& p = pixels[size_t(y) * width + x];
      uint8_t* at = &bytes[offset + stored * row_bytes + 3 * x];
      at[0] = p.b;
      at[1] = p.g;
      at[2] = p.r;
    }
  }
  return bytes;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace mx
