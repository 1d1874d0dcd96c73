// The game's own random generator: PCG32 (XSH RR), so a seed replays the same game with any
// compiler and standard library. Bounded draws are exact (no modulo bias).
#pragma once

#include <cstdint>

namespace mx {

class Rng {
 public:
  void Seed(uint64_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
  }

  uint32_t Next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // Uniform in 0 .. bound-1 (bound > 0), by Lemire's multiply-and-reject.
  uint32_t Below(uint32_t bound) {
    uint64_t m = uint64_t{Next()} * bound;
    auto low = static_cast<uint32_t>(m);
    if (low < bound) {
      uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        m = uint64_t{Next()} * bound;
        low = static_cast<uint32_t>(m);
      }
    }
    return static_cast<uint32_t>(m >> 32);
  }

  // Uniform whole number from lo to hi inclusive.
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1)));
  }

  uint64_t state() const { return state_; }

 private:
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;
  uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace mx
