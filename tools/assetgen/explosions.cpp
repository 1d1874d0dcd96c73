/*
 * Computes each explosion frame from scratch as a function of position, time and stone colour,
 * with no state carried from one step to the next. For each pixel, BurstAt stacks fireball, shock
 * ring, sparks and flash into one colour with an opacity. DrawCell then turns the opacity into a
 * drawn or left-out pixel, because the picture is keyed on black and has no alpha. The sparks are
 * made once per colour and shared by all its steps, which is what makes them fly on smoothly.
 */
#include "assetgen/explosions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assetgen/noise.h"
#include "assetgen/palette.h"
#include "assetgen/shapes.h"

namespace mx::assetgen {

namespace {

constexpr int kCell = 75;
constexpr int kSteps = 28;
constexpr int kFirstShown = 5;  // explosions start at step 4, 5 or 6 and are stepped before drawing
constexpr Vec2 kCentre{37.5f, 37.5f};

struct Spark {
  Vec2 dir;
  float speed;  // fraction of the full reach
  float size;
  bool shard;  // a piece of the stone rather than a spark
};

// Seeded by the colour alone, so each run gives the same sparks. Every draw from the generator
// shifts the ones after it, so adding or reordering one changes the whole burst. Of the 34 pieces,
// 12 are shards.
std::vector<Spark> MakeSparks(int colour) {
  Rng rng(0x5EED0000u + colour);
  std::vector<Spark> sparks;
  for (int i = 0; i < 34; ++i) {
    const float angle = rng.Range(0, 2 * std::numbers::pi_v<float>);
    sparks.push_back({{std::cos(angle), std::sin(angle)},
                      rng.Range(0.45f, 1.0f),
                      rng.Range(0.8f, 1.6f),
                      i % 3 == 0});
  }
  return sparks;
}

// Fast at first, then slowing: at t = 0.5 it has already covered 0.875 of the way.
float EaseOut(float t) {
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Colour and opacity of the burst at p, time t from 0 (flash) to 1 (gone).
struct Sample {
  Colour colour;
  float alpha = 0;
};

// Lays a colour over what the sample holds, so later calls end up on top. The colour is stored
// undimmed by alpha, hence the division: 0.5 over 0.5 gives opacity 0.75, with the new colour
// weighing two thirds. The early return avoids dividing by zero.
void Over(Sample& s, Colour c, float a) {
  a = std::clamp(a, 0.0f, 1.0f);
  const float combined = a + s.alpha * (1 - a);
  if (combined <= 0) return;
  s.colour = (c * a + s.colour * (s.alpha * (1 - a))) * (1 / combined);
  s.alpha = combined;
}

// The fire cools from white through the stone's colour to a dark ember.
Colour FireColour(Colour hue, float heat) {
  const Colour light = Mix(hue, Colour{255, 235, 160}, 0.55f);
  // Neighbouring ranges meet in the same colour, `light` at 0.75 and `hue * 1.1f` at 0.4, so no
  // band shows in the fire.
  if (heat > 0.75f) return Mix(light, Colour{255, 255, 235}, (heat - 0.75f) / 0.25f);
  if (heat > 0.4f) return Mix(hue * 1.1f, light, (heat - 0.4f) / 0.35f);
  return Mix(hue * 0.35f, hue * 1.1f, heat / 0.4f);
}

void AddFireball(Sample& s, Vec2 p, float t, Colour hue, uint32_t seed) {
  const float r = Length(p - kCentre);
  // Grows from 6 to 27 pixels and is full size at t = 0.5; from then on only cooling and
  // dissolving change the ball.
  const float radius = 6 + 21 * EaseOut(std::min(1.0f, t * 2.0f));
  const float swirl = TilingFbm(p.x + 30 * t, p.y - 45 * t, 75, 6, 3, seed);
  const float edge = radius * (0.7f + 0.6f * swirl);
  const float inside = std::clamp((edge - r) / 2.5f, 0.0f, 1.0f);
  const float heat =
      std::clamp((1 - r / (edge + 1)) * 1.5f * std::pow(1 - t, 1.3f) + 0.1f * swirl, 0.0f, 1.0f);
  // Late on the ball breaks up into drifting wisps.
  const float dissolve = 1 - SmoothStep(0.4f, 0.95f, t + 0.35f * (swirl - 0.5f));
  Over(s, FireColour(hue, heat), inside * dissolve);
}

// The ring widens from 8 to 35 pixels, just inside the cell's half width of 37.5, while it gets
// thinner. Its opacity reaches zero at kEnd, so it does not vanish with a jump.
void AddShockRing(Sample& s, Vec2 p, float t, Colour hue) {
  constexpr float kEnd = 0.45f;
  if (t > kEnd) return;
  const float k = t / kEnd;
  const float radius = 8 + 27 * EaseOut(k);
  const float width = 3.0f * (1 - k) + 1.0f;
  const float a = std::clamp(1.5f - std::abs(Length(p - kCentre) - radius) / width, 0.0f, 1.0f);
  Over(s, Mix(hue, Colour{255, 255, 255}, 0.55f - 0.3f * k), a * (1 - k * k));
}

void AddFlash(Sample& s, Vec2 p, float t) {
  constexpr float kEnd = 0.18f;
  if (t > kEnd) return;
  const float radius = 15 - 8 * (t / kEnd);
  const float a = std::clamp((radius - Length(p - kCentre)) / 3, 0.0f, 1.0f);
  Over(s, {255, 255, 240}, a);
}

void AddSparks(Sample& s, Vec2 p, float t, Colour hue, const std::vector<Spark>& sparks) {
  const float reach = 27 * EaseOut(t);
  for (const Spark& k : sparks) {
    Vec2 head = kCentre + k.dir * (reach * k.speed + 5);
    // Slow pieces fade first: at speed 0.45 fading starts at t = 0.575, at speed 1 only at 0.85.
    // All are gone at t = 1.
    const float life = 1 - SmoothStep(0.5f * k.speed + 0.35f, 1.0f, t);
    if (life <= 0) continue;
    if (k.shard) {
      head.y += 5 * t * t;  // pieces of the stone fall as they fly
      const float d = SdCircle(p, head, k.size * 1.1f);
      const Colour c = Mix(hue * 1.1f, Colour{255, 255, 255}, p.y < head.y - 0.3f ? 0.6f : 0.0f);
      Over(s, c, Coverage(d) * std::min(1.0f, life * 1.5f));
    } else {
      // The streak shortens from 10.5 to 1.5 pixels as the spark slows down.
      const Vec2 tail = head - k.dir * (9 * (1 - t) + 1.5f);
      const float d = DistSegment(p, tail, head) - k.size * 0.55f;
      Over(s, Mix(hue, Colour{255, 250, 215}, 0.75f), Coverage(d) * std::min(1.0f, life * 1.5f));
    }
  }
}

Sample BurstAt(Vec2 p, float t, int colour, const std::vector<Spark>& sparks) {
  const Colour hue = StoneColour(colour);
  Sample s;
  AddFireball(s, p, t, hue, 300u + colour);
  AddShockRing(s, p, t, hue);
  AddSparks(s, p, t, hue, sparks);
  // Comes last so that the flash covers everything else in its few steps.
  AddFlash(s, p, t);
  return s;
}

void DrawCell(Canvas& out, int colour, int step, const std::vector<Spark>& sparks) {
  const int shown = std::max(step, kFirstShown);
  // Step 5 gives t = 0 and step 28 gives t = 1. The flash, which ends at 0.18, therefore lasts
  // through step 9 (4 / 23 = 0.174).
  const float t = (shown - kFirstShown) / float(kSteps - kFirstShown);
  const int left = (colour - 1) * kCell, top = (step - 1) * kCell;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const Sample s = BurstAt({x + 0.5f, y + 0.5f}, t, colour, sparks);
      // Copied, not blended: thin parts fade by thinning out, in clumps rather than a grid.
      const float clump = TilingNoise((x + left) / 2.5f, y / 2.5f, 180, 77u + colour);
      // Nearly opaque pixels are always drawn; the others must beat a threshold. It does not
      // depend on the step, so the clumps stay in place from frame to frame instead of flickering.
      if (s.alpha < 0.95f && s.alpha <= 0.35f * Bayer4(x, y) + 0.65f * clump) continue;
      // A dark ember could otherwise turn into the black key and leave a hole.
      out.at(left + x, top + y) = KeepOffBlack(ToRgb(s.colour));
    }
  }
}

}  // namespace

Canvas DrawExplosions() {
  Canvas out(kCell * kColourCount, kCell * kSteps, kBlack);
  for (int colour = 1; colour <= kColourCount; ++colour) {
    const std::vector<Spark> sparks = MakeSparks(colour);
    for (int step = 1; step <= kSteps; ++step) DrawCell(out, colour, step, sparks);
  }
  return out;
}

}  // namespace mx::assetgen
