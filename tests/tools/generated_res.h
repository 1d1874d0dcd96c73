// The generator's pictures, drawn once per test program and read back the way the game reads
// them.
#pragma once

#include <string>

#include "assetgen/canvas.h"
#include "platform/surface.h"

namespace mx::testing {

// A fresh folder for a test of its own, removed when the test program ends.
std::string FreshTempDir(const std::string& name);

// The picture of one of the thirteen files as the generator draws it.
const assetgen::Canvas& DrawnPicture(const std::string& relative_path);

// The same picture written as a file and loaded with the game's loader; empty on failure.
Surface LoadGenerated(const std::string& relative_path);

}  // namespace mx::testing
