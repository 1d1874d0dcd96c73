/*
 * Turns the bytes of a BMP, from a path or from memory, into an RGB565 Surface. LoadBitmapFile
 * reads the file into a buffer and passes it to DecodeBitmap, which checks size and headers before
 * SDL gets the bytes. The caller's surface is assigned only in the last step of decoding, so a
 * failure leaves it as it was.
 */
#include "platform/bitmap_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bmp_header.h"

namespace mx {

namespace {

// Only a regular file no larger than any honest picture is read; its size is known before a
// byte is (a FIFO would block, a device never end).
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  // O_NONBLOCK lets the open of a FIFO return without waiting for a writer, so the fstat below
  // gets to refuse it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = path + ": not a regular file";
    return false;
  }
  if (static_cast<uint64_t>(st.st_size) > kMaxBmpFileBytes) {
    ::close(fd);
    error = path + ": too large: " + std::to_string(st.st_size) + " bytes (at most " +
            std::to_string(kMaxBmpFileBytes) + ")";
    return false;
  }
  bytes.assign(static_cast<size_t>(st.st_size), 0);
  size_t got = 0;
  while (got < bytes.size()) {
    // A read may deliver less than asked, so each one continues at `got`; one interrupted by a
    // signal is simply repeated.
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended before its stated size, a negative count a real error. Both leave
    // `got` short, which is reported after the close.
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // Saved first, because close may set errno itself.
  const int read_errno = errno;
  ::close(fd);
  if (got != bytes.size()) {
    error = path + ": cannot read: " +
            (got < bytes.size() && read_errno != 0 ? std::strerror(read_errno)
                                                   : "the file changed while it was read");
    return false;
  }
  return true;
}

// SDL decodes; the headers have been checked before, so it only ever sees honest files.
bool DecodeTo565(const uint8_t* data, size_t size, Surface& out, std::string& reason) {
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!stream) {
    reason = SDL_GetError();
    return false;
  }
  // The 1 hands the stream to SDL, which closes it even when loading fails, so it must not be
  // closed here.
  SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
  if (!loaded) {
    reason = SDL_GetError();
    return false;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
  // Freed before the check, so neither outcome of the conversion leaks it.
  SDL_FreeSurface(loaded);
  if (!converted) {
    reason = SDL_GetError();
    return false;
  }
  Surface picture(converted->w, converted->h);
  SDL_LockSurface(converted);
  const auto* base = static_cast<const uint8_t*>(converted->pixels);
  // Copied by rows because SDL may pad them: three pixels take 6 bytes, but the pitch can be 8.
  for (int y = 0; y < converted->h; ++y) {
    std::memcpy(picture.row(y), base + size_t(y) * converted->pitch,
                size_t(converted->w) * sizeof(uint16_t));
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  out = std::move(picture);
  return true;
}

}  // namespace

bool LoadBitmapFile(const std::string& path, Surface& out, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  std::string reason;
  if (!DecodeBitmap(bytes.data(), bytes.size(), out, reason)) {
    error = path + ": " + reason;
    return false;
  }
  return true;
}

bool DecodeBitmap(const uint8_t* data, size_t size, Surface& out, std::string& reason) {
  // Checked here too, since bytes already in memory never pass through ReadWholeFile.
  if (size > kMaxBmpFileBytes) {
    reason = "too large: " + std::to_string(size) + " bytes";
    return false;
  }
  if (!CheckBmpHeaders(data, size, reason)) return false;
  if (!DecodeTo565(data, size, out, reason)) {
    reason = "cannot decode: " + reason;
    return false;
  }
  return true;
}

}  // namespace mx
