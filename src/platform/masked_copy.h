// The colour-keyed copy in whole 32-pixel masked rows, for processors that have 512-bit
// vectors with 16-bit lanes; chosen at run time.
#pragma once

#include "platform/surface.h"

namespace mx {

bool CpuHasMaskedCopy();

// Same contract as CopyRuns: both rectangles already checked.
void CopyMaskedRows(Surface& dst, int x, int y, const Surface& src, const Rect& src_rect);

}  // namespace mx
