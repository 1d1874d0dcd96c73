// A played minute as a player hears it: the seeded game the computer player plays, its sounds
// through the real mixer (its gain and limiter) at the default Volume, measured as broadcast
// meters measure (miralux3-waves --game prints the same figures).
#include <gtest/gtest.h>

#include "waves/played_mix.h"

namespace mx {
namespace {

TEST(PlayedLoudness, AMinuteAtDefaultVolumeIsAtANormalLoudnessAndKeepsItsBalance) {
  // The second minute of seed 1 (the first is mostly the storage filling).
  constexpr int64_t kFrom = 1811, kTo = kFrom + 1820;
  std::string error;
  const std::vector<PlayedSound> sounds = PlayedSounds(1, kTo, 35000, MX_BUILD_DIR "/res", error);
  ASSERT_EQ(error, "");
  const MixFigures f = MeasurePlayedSounds(sounds, kFrom, kTo);
  EXPECT_NEAR(f.integrated, -20.0, 3.0) << "LUFS integrated";
  EXPECT_LE(f.true_peak, -1.0) << "dBTP";
  const MixFigures::Cue &slide = f.Of(2), &explosion = f.Of(4), &bonus = f.Of(16),
                        &refill = f.Of(18);
  for (const MixFigures::Cue* c : {&slide, &explosion, &refill})
    ASSERT_GT(c->plays, 3) << c->what << ": too few to judge";
  for (const MixFigures::Cue* c : {&slide, &bonus, &refill})
    EXPECT_GT(explosion.momentary, c->momentary) << "louder than the explosion: " << c->what;
  EXPECT_LE(refill.momentary, explosion.momentary - 6.0);
  EXPECT_GE(slide.short_term, explosion.short_term - 12.0) << "the slide is not heard";
}

}  // namespace
}  // namespace mx
