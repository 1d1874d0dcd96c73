/*
 * Writes 8-bit RGB or RGBA pixels to a PNG file through libpng, reporting failure by a false
 * result and a message. A Canvas goes through the same path, its pixels viewed as raw bytes, which
 * is why Rgb must be exactly three bytes.
 */
#include "assetgen/png_out.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

static_assert(sizeof(mx::assetgen::Rgb) == 3, "rows are handed to libpng as packed RGB");

namespace mx::assetgen {

bool WritePngPixels(const uint8_t* pixels, int width, int height, bool alpha,
                    const std::string& path, std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Also reached when png itself is null; the destroy call accepts that.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory for " + path;
    return false;
  }
  const size_t stride = size_t(width) * (alpha ? 4 : 3);
  std::vector<png_bytep> rows(height);
  // The rows point into the caller's pixels without copying. They are built before setjmp, because
  // a later jump would skip the destructors of objects created after it.
  for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(pixels + stride * y);
  // With no error handler given, libpng reports a failure by jumping back here, and the file
  // closes on return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed on " + path;
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WritePng(const Canvas& canvas, const std::string& path, std::string& error) {
  return WritePngPixels(reinterpret_cast<const uint8_t*>(canvas.pixels().data()), canvas.width(),
                        canvas.height(), false, path, error);
}

}  // namespace mx::assetgen
