#include "platform/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mx {

namespace {

// `a` and `b` mixed, `b` having `share` of 256.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t share) {
  const uint32_t keep = 256 - share;
  const uint32_t rb = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * share) >> 8) & 0xFF00FF;
  const uint32_t g = (((a & 0x00FF00) * keep + (b & 0x00FF00) * share) >> 8) & 0x00FF00;
  return rb | g;
}

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::Taps(int view_size, int picture_size, int prescale,
                                                    bool linear) {
  std::vector<Tap> taps(size_t(std::max(0, view_size)));
  const int k = std::max(1, prescale);
  const int blown = picture_size * k;  // the nearest-neighbour step's size
  for (int v = 0; v < view_size; ++v) {
    Tap& t = taps[size_t(v)];
    if (!linear) {
      t.first = std::min(picture_size - 1, int(int64_t(v) * blown / view_size) / k);
      continue;
    }
    // The view pixel's centre in the blown-up picture, between the centres of two of its pixels.
    const double at = (v + 0.5) * blown / view_size - 0.5;
    const int left = std::clamp(int(std::floor(at)), 0, blown - 1);
    const int right = std::min(left + 1, blown - 1);
    const double share = std::clamp(at - left, 0.0, 1.0);
    t.first = left / k;
    if (right / k != t.first) t.next_share = uint32_t(std::lround(share * 256));
    if (t.next_share == 256) {
      ++t.first;
      t.next_share = 0;
    }
  }
  return taps;
}

PictureScaler::PictureScaler(const ScalePlan& plan, int picture_w, int picture_h)
    : columns_(Taps(plan.view.w, picture_w, plan.prescale, plan.linear)),
      rows_(Taps(plan.view.h, picture_h, plan.prescale, plan.linear)) {}

Rect PictureScaler::Reach(const Rect& r) const {
  // A view pixel reads its first picture pixel and, with a share, the next one.
  auto span = [](const std::vector<Tap>& taps, int from, int to, int& lo, int& hi) {
    lo = int(taps.size());
    hi = 0;
    for (int v = 0; v < int(taps.size()); ++v) {
      const int last = taps[size_t(v)].first + (taps[size_t(v)].next_share ? 1 : 0);
      if (last >= from && taps[size_t(v)].first < to) {
        lo = std::min(lo, v);
        hi = v + 1;
      }
    }
  };
  Rect reach;
  span(columns_, r.left, r.right, reach.left, reach.right);
  span(rows_, r.top, r.bottom, reach.top, reach.bottom);
  if (IsEmpty(reach)) return Rect{};
  return reach;
}

const uint32_t* PictureScaler::ScaledRow(const Surface& picture, int y, const Rect& area,
                                         int slot) {
  std::vector<uint32_t>& row = row_buffer_[slot];
  if (row_in_buffer_[slot] == y) return row.data();
  row.resize(size_t(area.right - area.left));
  const uint16_t* in = picture.row(y);
  for (int x = area.left; x < area.right; ++x) {
    const Tap& t = columns_[size_t(x)];
    const uint32_t c = Widen565(in[t.first]);
    row[size_t(x - area.left)] = t.next_share ? Mix(c, Widen565(in[t.first + 1]), t.next_share) : c;
  }
  row_in_buffer_[slot] = y;
  return row.data();
}

void PictureScaler::Scale(const Surface& picture, const Rect& area, void* out, int out_pitch) {
  if (IsEmpty(area)) return;
  row_in_buffer_[0] = row_in_buffer_[1] = -1;  // the rows kept are of this area's columns only
  const size_t bytes = size_t(area.right - area.left) * 4;
  auto* first = static_cast<uint8_t*>(out);
  for (int y = area.top; y < area.bottom; ++y) {
    const Tap& t = rows_[size_t(y)];
    auto* to = reinterpret_cast<uint32_t*>(first + size_t(y - area.top) * out_pitch);
    // Two slots by the row's evenness, so that a row stays kept while its neighbour is read.
    const uint32_t* upper = ScaledRow(picture, t.first, area, t.first & 1);
    if (!t.next_share) {
      std::memcpy(to, upper, bytes);
      continue;
    }
    const uint32_t* lower = ScaledRow(picture, t.first + 1, area, (t.first + 1) & 1);
    for (size_t x = 0; x < bytes / 4; ++x) to[x] = Mix(upper[x], lower[x], t.next_share);
  }
}

}  // namespace mx
