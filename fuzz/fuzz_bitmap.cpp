// The picture path: the header check, then decoding of whatever it lets through.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mx::Surface picture;
  std::string reason;
  if (mx::DecodeBitmap(data, size, picture, reason)) {
    // What is accepted is a whole picture of a sane size.
    if (picture.empty() || picture.width() > 4096 || picture.height() > 4096) std::abort();
  } else if (reason.empty() || reason.find('\n') != std::string::npos) {
    std::abort();  // every refusal is one line
  }
  return 0;
}
