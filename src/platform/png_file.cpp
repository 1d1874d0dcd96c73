// Screenshots: the picture on the screen as a 24-bit PNG, written whole or not at all.
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/bitmap_file.h"

namespace mx {

namespace {

// Owned by the caller of EncodePngTo, so the reason outlives the jump out of libpng.
struct PngFailure {
  char message[256] = "";
};

// libpng requires that this never returns. The message is copied first, cut to 255 characters,
// then control lands at the setjmp in EncodePngTo.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print to standard error.
void OnPngWarning(png_structp, png_const_charp) {}

// 565 to 888 by repeating the top bits, so white stays white and black black.
void ExpandRow(const uint16_t* from, int width, uint8_t* to) {
  for (int x = 0; x < width; ++x) {
    const uint16_t p = from[x];
    const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    // For example, 16 of 31 becomes 128 | 4 = 132, and 31 becomes 248 | 7 = 255.
    to[3 * x] = static_cast<uint8_t>(r << 3 | r >> 2);
    to[3 * x + 1] = static_cast<uint8_t>(g << 2 | g >> 4);
    to[3 * x + 2] = static_cast<uint8_t>(b << 3 | b >> 2);
  }
}

// Only plain data lives here, so leaving it by longjmp skips no destructor.
bool EncodePngTo(const Surface& surface, std::FILE* file, uint8_t* row, PngFailure& failure) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  if (!png) {
    std::snprintf(failure.message, sizeof failure.message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // A null `info` skips the setjmp and needs its own message; after a jump OnPngError has already
  // filled it in. Neither pointer changes after the setjmp, so both are still valid to destroy
  // here.
  if (!info || setjmp(png_jmpbuf(png))) {
    if (!info) std::snprintf(failure.message, sizeof failure.message, "out of memory");
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, surface.width(), surface.height(), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < surface.height(); ++y) {
    // One buffer of 3 bytes a pixel serves every row, as libpng is done with it when png_write_row
    // returns.
    ExpandRow(surface.row(y), surface.width(), row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A new file beside the target, so the rename stays on one file system.
std::FILE* CreateTemporary(const std::string& path, std::string& temporary) {
  // Shared by all threads, so two saves of one path in the same process get different names.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      // O_EXCL refuses a name already taken, so the next number is tried; any other error leaves
      // errno for SavePng's message.
      if (errno == EEXIST) continue;
      return nullptr;
    }
    if (std::FILE* file = fdopen(fd, "wb")) return file;
    // close and unlink may overwrite errno, which the caller reports.
    const int failed = errno;
    close(fd);
    unlink(temporary.c_str());
    errno = failed;
    return nullptr;
  }
  return nullptr;
}

}  // namespace

bool SavePng(const Surface& surface, const std::string& path, std::string& error) {
  if (surface.empty()) {
    error = path + ": nothing to write: the picture is empty";
    return false;
  }
  std::vector<uint8_t> row(size_t(surface.width()) * 3);
  std::string temporary;
  std::FILE* file = CreateTemporary(path, temporary);
  if (!file) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  PngFailure failure;
  bool ok = EncodePngTo(surface, file, row.data(), failure);
  if (!ok) error = path + ": cannot encode: " + failure.message;
  // Buffered bytes may fail only now, as on a full disk. An earlier encoding error keeps its
  // message.
  if (std::fflush(file) != 0 || std::ferror(file)) {
    if (ok) error = path + ": cannot write: " + std::strerror(errno);
    ok = false;
  }
  // fclose stands first in the condition so that the file is closed even after a failure.
  if (std::fclose(file) != 0 && ok) {
    error = path + ": cannot write: " + std::strerror(errno);
    ok = false;
  }
  // The rename swaps the file in one step, so until then an older picture at `path` stays intact.
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = path + ": cannot replace: " + std::strerror(errno);
    ok = false;
  }
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

bool EncodePng(const Surface& surface, std::string& png, std::string& error) {
  if (surface.empty()) {
    error = "nothing to write: the picture is empty";
    return false;
  }
  std::vector<uint8_t> row(size_t(surface.width()) * 3);
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* file = open_memstream(&buffer, &size);
  if (!file) {
    error = "out of memory";
    return false;
  }
  PngFailure failure;
  const bool ok = EncodePngTo(surface, file, row.data(), failure);
  // Closing comes before the assign because `buffer` and `size` are only settled by a flush or
  // close. The buffer is freed on failure too, and `png` is then left as it was.
  std::fclose(file);
  if (ok) png.assign(buffer, size);
  std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): open_memstream's buffer
  if (!ok) error = std::string("cannot encode: ") + failure.message;
  return ok;
}

}  // namespace mx
