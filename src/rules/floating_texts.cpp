/*
 * Keeps short-lived messages in a fixed set of slots in the world, where a Timer above 0 marks a
 * slot as live; adding fills a slot, and the step for each frame ages, moves and draws it.
 */
#include "rules/floating_texts.h"

#include <string>

#include "core/text_layer.h"

namespace mx {

namespace {

constexpr int16_t kLifetime = 50;

}  // namespace

void AddFloatingText(World& g, int x, int y, int font_kind, std::string_view text) {
  int k = kFloatingTexts;
  for (int candidate = 1; candidate < kFloatingTexts; ++candidate) {
    if (g.FloatingTexts[candidate].Timer <= 0) {
      k = candidate;
      break;
    }
  }
  FloatingText& t = g.FloatingTexts[k];
  t.X = static_cast<int16_t>(x);
  t.Y = static_cast<int16_t>(y);
  t.FontKind = static_cast<int16_t>(font_kind);
  t.Text = std::string(text);
  t.Timer = kLifetime;
}

void StepFloatingTexts(World& g, FrameOut& out) {
  for (int k = 1; k <= kFloatingTexts; ++k) {
    FloatingText& t = g.FloatingTexts[k];
    if (t.Timer <= 0) continue;
    --t.Timer;
    // The timer has already dropped, so a new text rises 49 / 10 = 4 pixels at first and stands
    // still for its last ten frames, 100 pixels in all.
    t.Y = static_cast<int16_t>(t.Y - t.Timer / 10);
    PutText(out, t.X, t.Y, t.FontKind, 0, t.Text);
  }
}

}  // namespace mx
