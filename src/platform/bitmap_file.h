// Reading BMP pictures into the display's pixel format, and writing screenshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace mx {

// Loads a BMP file and converts it to RGB565. Refuses files whose headers lie about their sizes
// or dimensions. On failure returns false and puts a one-line reason into `error`.
bool LoadBitmapFile(const std::string& path, Surface& out, std::string& error);
// The same for a file's bytes already in memory; `reason` has no file name.
bool DecodeBitmap(const uint8_t* data, size_t size, Surface& out, std::string& reason);

// Writes the surface as a 24-bit PNG.
bool SavePng(const Surface& surface, const std::string& path, std::string& error);
// The same PNG in memory, for writers that put it in place themselves.
bool EncodePng(const Surface& surface, std::string& png, std::string& error);

}  // namespace mx
