// Where the window's notes (DrawOverlay, painter.h) go on the picture.
#pragma once

#include "render/painter.h"

namespace mx {

// The play area, the framed field between the console's columns, that the notes are centred on.
constexpr Rect kPlayArea{100, 60, 590, 540};

// The note's lines in `language`, centred on the play area (what DrawOverlay draws).
void PutOverlayTexts(FrameOut& out, Overlay overlay, Language language);

}  // namespace mx
