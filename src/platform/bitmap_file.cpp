#include "platform/bitmap_file.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bmp_header.h"

namespace mx {

namespace {

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  bytes.clear();
  uint8_t chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > kMaxBmpFileBytes) {
      std::fclose(file);
      error = path + ": too large: more than " + std::to_string(kMaxBmpFileBytes) + " bytes";
      return false;
    }
  }
  const bool failed = std::ferror(file) != 0;
  const int read_errno = errno;
  std::fclose(file);
  if (failed) {
    error = path + ": cannot read: " + std::strerror(read_errno);
    return false;
  }
  return true;
}

// SDL decodes; the headers have been checked before, so it only ever sees honest files.
bool DecodeTo565(const std::vector<uint8_t>& bytes, Surface& out, std::string& reason) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) {
    reason = SDL_GetError();
    return false;
  }
  SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
  if (!loaded) {
    reason = SDL_GetError();
    return false;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(loaded);
  if (!converted) {
    reason = SDL_GetError();
    return false;
  }
  Surface picture(converted->w, converted->h);
  SDL_LockSurface(converted);
  const auto* base = static_cast<const uint8_t*>(converted->pixels);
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
  if (!CheckBmpHeaders(bytes.data(), bytes.size(), reason)) {
    error = path + ": " + reason;
    return false;
  }
  if (!DecodeTo565(bytes, out, reason)) {
    error = path + ": cannot decode: " + reason;
    return false;
  }
  return true;
}

}  // namespace mx
