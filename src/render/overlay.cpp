#include "render/overlay.h"

#include <memory>
#include <string_view>

#include "core/frame_out.h"
#include "core/text_layer.h"
#include "core/texts.h"
#include "render/text_pass.h"

namespace mx {

namespace {

// Puts `text` in `kind` centred on x = `centre`, its glyphs' tops at `top`.
void PutCentred(FrameOut& out, int centre, int top, int kind, std::string_view text) {
  const int advance = FontKindOf(kind).advance;
  const int width = int(text.size()) * advance;
  // A text's first glyph lies one advance right of the x it is put at.
  PutText(out, centre - width / 2 - advance, top, kind, 0, text);
}

}  // namespace

void PutOverlayTexts(FrameOut& out, Overlay overlay, Language language) {
  const int centre = (kPlayArea.left + kPlayArea.right) / 2;
  const int middle = (kPlayArea.top + kPlayArea.bottom) / 2;
  if (overlay == Overlay::kPause || overlay == Overlay::kReplayPause) {
    const TextKey hint = overlay == Overlay::kPause ? kNotePauseHint : kNoteReplayPauseHint;
    PutCentred(out, centre, middle - 30, kLargeChrome, Text(language, kNotePause));
    PutCentred(out, centre, middle + 15, kMediumGreen, Text(language, hint));
  } else if (overlay == Overlay::kShotSaved) {
    PutCentred(out, centre, middle - 8, kMediumGreen, Text(language, kNoteShotSaved));
  }
}

void DrawOverlay(Surface& picture, Overlay overlay, Language language, const Assets& assets) {
  if (overlay == Overlay::kNone) return;
  // Each channel halved: the game stays visible behind the note.
  for (int y = kPlayArea.top; y < kPlayArea.bottom; ++y) {
    uint16_t* row = picture.row(y);
    for (int x = kPlayArea.left; x < kPlayArea.right; ++x) row[x] = (row[x] >> 1) & 0x7BEF;
  }
  auto out = std::make_unique<FrameOut>();
  PutOverlayTexts(*out, overlay, language);
  DrawTextLayer(*out, assets, picture);
}

}  // namespace mx
