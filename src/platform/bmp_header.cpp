/*
 * Decides whether a BMP's headers agree with the number of bytes really held, without decoding a
 * pixel. Control runs one way: signature and size field, then the info header into one common
 * struct, then its format, then where the palette and rows lie. The order matters, since later
 * steps rely on bounds set by earlier ones. The first failure ends the run and leaves its reason
 * in the caller's string; success leaves that string untouched.
 */
#include "platform/bmp_header.h"

#include <algorithm>
#include <cstdlib>

namespace mx {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;

uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
  // Each byte is widened to unsigned before its shift: as a plain int, a top byte of 0x80 or more
  // moved up 24 bits would run into the sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t S32(const uint8_t* p) {
  return static_cast<int32_t>(U32(p));
}

std::string Num(int64_t n) {
  return std::to_string(n);
}

// Sides are 64-bit so that their products, and the absolute value of the lowest 32-bit height,
// cannot overflow. The defaults serve the 12-byte header, which sets neither compression nor a
// colour count.
struct InfoHeader {
  uint32_t size = 0;
  int64_t width = 0;
  int64_t height = 0;
  int bits = 0;
  uint32_t compression = kRgb;
  int64_t colours_used = 0;
  int palette_entry_bytes = 4;
};

bool KnownInfoSize(uint32_t n) {
  static constexpr uint32_t kSizes[] = {12, 40, 52, 56, 108, 124};
  return std::find(std::begin(kSizes), std::end(kSizes), n) != std::end(kSizes);
}

// Needs 18 readable bytes at `data` for the size field alone; the caller has checked that. The
// fields behind it are read only once the whole header is known to fit.
bool ReadInfoHeader(const uint8_t* data, size_t size, InfoHeader& h, std::string& reason) {
  h.size = U32(data + kFileHeaderBytes);
  if (!KnownInfoSize(h.size)) {
    reason = "unknown info-header size " + Num(h.size);
    return false;
  }
  if (kFileHeaderBytes + h.size > size) {
    reason = "truncated: headers need " + Num(kFileHeaderBytes + h.size) + " bytes, file has " +
             Num(size);
    return false;
  }
  const uint8_t* p = data + kFileHeaderBytes;
  if (h.size == 12) {  // the old core header: 16-bit sides, no compression, 3-byte colours
    h.width = U16(p + 4);
    h.height = U16(p + 6);
    h.bits = U16(p + 10);
    h.palette_entry_bytes = 3;
    return true;
  }
  h.width = S32(p + 4);
  // Signed, because a negative height is valid and means the rows are stored from the top down.
  h.height = S32(p + 8);
  h.bits = U16(p + 14);
  h.compression = U32(p + 16);
  h.colours_used = U32(p + 32);
  return true;
}

bool CheckFormat(const InfoHeader& h, std::string& reason) {
  if (h.width <= 0 || h.width > kMaxBmpSide) {
    reason = "bad width " + Num(h.width) + " (1.." + Num(kMaxBmpSide) + ")";
    return false;
  }
  if (h.height == 0 || std::abs(h.height) > kMaxBmpSide) {
    reason = "bad height " + Num(h.height) + " (1.." + Num(kMaxBmpSide) + ", or negative)";
    return false;
  }
  // Two sides within their own limit can still fail here: 4096 x 512 is exactly the 2097152
  // allowed, 4096 x 513 is too many.
  if (h.width * std::abs(h.height) > kMaxBmpPixels) {
    reason = "too many pixels: " + Num(h.width) + " x " + Num(std::abs(h.height)) + " (at most " +
             Num(kMaxBmpPixels) + ")";
    return false;
  }
  static constexpr int kBits[] = {1, 4, 8, 16, 24, 32};
  if (std::find(std::begin(kBits), std::end(kBits), h.bits) == std::end(kBits)) {
    reason = "unsupported bits per pixel " + Num(h.bits);
    return false;
  }
  if (h.compression == kRle8 || h.compression == kRle4) {
    reason = "RLE compression is not supported";
    return false;
  }
  if (h.compression != kRgb && h.compression != kBitFields) {
    reason = "unknown compression " + Num(h.compression);
    return false;
  }
  if (h.compression == kBitFields && h.bits != 16 && h.bits != 32) {
    reason = "bit fields with " + Num(h.bits) + " bits per pixel";
    return false;
  }
  return true;
}

// Where the palette ends, or -1 when the headers claim more colours than make sense.
int64_t PaletteEnd(const InfoHeader& h, std::string& reason) {
  int64_t end = int64_t(kFileHeaderBytes) + h.size;
  // Only the 40-byte header has its masks behind it; the longer ones hold them within their own
  // size.
  if (h.size == 40 && h.compression == kBitFields) end += 12;  // the three masks follow
  int64_t colours = h.colours_used;
  if (h.bits <= 8) {
    const int64_t most = int64_t(1) << h.bits;
    if (colours > most) {
      reason = "palette of " + Num(colours) + " colours for " + Num(h.bits) + " bits per pixel";
      return -1;
    }
    // Zero means a full palette: with 8 bits and a 40-byte header, 14 + 40 + 256 * 4 puts the end
    // at 1078.
    if (colours == 0) colours = most;
  }
  return end + colours * h.palette_entry_bytes;
}

bool CheckLayout(const uint8_t* data, size_t size, const InfoHeader& h, std::string& reason) {
  const int64_t palette_end = PaletteEnd(h, reason);
  if (palette_end < 0) return false;
  const int64_t file = int64_t(size);
  if (palette_end > file) {
    reason = "truncated: palette ends at byte " + Num(palette_end) + ", file has " + Num(file);
    return false;
  }
  const int64_t offset = U32(data + 10);
  // A gap between palette and pixels is accepted, an overlap is not.
  if (offset < palette_end) {
    reason = "pixel-data offset " + Num(offset) + " lies inside the headers (they end at " +
             Num(palette_end) + ")";
    return false;
  }
  if (offset > file) {
    reason = "pixel-data offset " + Num(offset) + " lies past the end of the file (" + Num(file) +
             " bytes)";
    return false;
  }
  // Rows are padded to whole four-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 *
  // 4 = 16 bytes.
  const int64_t row_bytes = (h.width * h.bits + 31) / 32 * 4;
  const int64_t rows_bytes = row_bytes * std::abs(h.height);
  if (offset + rows_bytes > file) {
    reason = "truncated: pixel rows need " + Num(rows_bytes) + " bytes from offset " + Num(offset) +
             ", file has " + Num(file);
    return false;
  }
  // The size field may leave out trailing bytes, never the pixels it describes.
  const int64_t size_field = U32(data + 2);
  if (size_field < offset + rows_bytes) {
    reason = "file-size field says " + Num(size_field) + " bytes, but the pixel rows end at " +
             Num(offset + rows_bytes);
    return false;
  }
  return true;
}

}  // namespace

bool CheckBmpHeaders(const uint8_t* data, size_t size, std::string& reason) {
  if (size == 0) {
    reason = "empty file";
    return false;
  }
  if (size < 2 || data[0] != 'B' || data[1] != 'M') {
    reason = "not a BMP file (no BM signature)";
    return false;
  }
  // Fourteen bytes of file header and the four of the info header's size field, the least that the
  // reads below need.
  if (size < kFileHeaderBytes + 4) {
    reason = "truncated: " + Num(size) + " bytes cannot hold the headers";
    return false;
  }
  const int64_t size_field = U32(data + 2);
  // A field smaller than the file passes here and is held against the end of the pixel rows later,
  // in CheckLayout.
  if (size_field > int64_t(size)) {
    reason = "truncated: file-size field says " + Num(size_field) + " bytes, file has " + Num(size);
    return false;
  }
  InfoHeader h;
  if (!ReadInfoHeader(data, size, h, reason) || !CheckFormat(h, reason)) return false;
  return CheckLayout(data, size, h, reason);
}

}  // namespace mx
