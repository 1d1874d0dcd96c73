/*
 * Builds a complete BMP in memory, headers first and then the padded pixel rows, and writes it to
 * disk in one go. WriteBmp24 makes the parent folders before it encodes, then leaves the output to
 * WriteFileBytes. Either step can fail: the result is then false and `error` names the path; on
 * success `error` is left untouched.
 */
#include "assetgen/bmp_out.h"

#include <filesystem>
#include <fstream>

namespace mx::assetgen {

namespace {

// Low byte first whatever the host's byte order; bits above 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Canvas& canvas) {
  // Rows are padded to a multiple of four bytes: width 5 needs 15, stored as 16.
  const uint32_t row_bytes = (uint32_t(canvas.width()) * 3 + 3) & ~3u;
  const uint32_t image_bytes = row_bytes * canvas.height();
  const uint32_t header_bytes = 14 + 40;
  std::vector<uint8_t> out;
  out.reserve(header_bytes + image_bytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, header_bytes + image_bytes);
  Put32(out, 0);
  Put32(out, header_bytes);
  Put32(out, 40);
  Put32(out, canvas.width());
  Put32(out, canvas.height());  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // no compression
  Put32(out, image_bytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = canvas.height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb& p = canvas.at(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    for (uint32_t pad = uint32_t(canvas.width()) * 3; pad < row_bytes; ++pad) out.push_back(0);
  }
  return out;
}

bool WriteFileBytes(const std::vector<uint8_t>& bytes, const std::string& path,
                    std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open already marks the stream and makes the write do nothing, so this one test covers
  // both.
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WriteBmp24(const Canvas& canvas, const std::string& path, std::string& error) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent; skipping the call leaves `ec` clear.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    error = "cannot create folder " + parent.string() + ": " + ec.message();
    return false;
  }
  return WriteFileBytes(EncodeBmp24(canvas), path, error);
}

}  // namespace mx::assetgen
