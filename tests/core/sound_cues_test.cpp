/*
 * Checks the sound step of a frame: cues raised with TriggerSoundCue are flags in the FrameOut,
 * and PlaySoundCues turns them into PlayWave calls, records them in SoundsPlayed and clears the
 * flags. A recording platform catches the calls, and Play compares them with the frame's own
 * record.
 */
#include "core/sound_cues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace mx {
namespace {

// Keeps each PlayWave call in order instead of sounding it, so the tests can check cue, pan and
// volume.
class RecordingPlatform : public HeadlessPlatform {
 public:
  void PlayWave(int cue, int pan, int volume) override { played.push_back({cue, pan, volume}); }
  std::vector<SoundPlayed> played;
};

class SoundCuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_->SoundOn = true;
    g_->Volume = 35000;
  }

  // One frame's sound step; what reached the platform must be what the frame records.
  std::vector<SoundPlayed> Play() {
    // Emptied before each step, because SoundsPlayed is expected to hold this frame's sounds only.
    platform_.played.clear();
    PlaySoundCues(*g_, *out_, platform_);
    EXPECT_EQ(platform_.played.size(), out_->SoundsPlayed.size());
    // The size check above does not stop the test, so the loop runs to the shorter length and
    // stays within both lists.
    for (size_t i = 0; i < std::min(platform_.played.size(), out_->SoundsPlayed.size()); ++i) {
      EXPECT_EQ(platform_.played[i].cue, out_->SoundsPlayed[i].cue);
      EXPECT_EQ(platform_.played[i].pan, out_->SoundsPlayed[i].pan);
      EXPECT_EQ(platform_.played[i].volume, out_->SoundsPlayed[i].volume);
    }
    return platform_.played;
  }

  void ExpectAllFlagsCleared() {
    for (int c = 0; c < kCueSlots; ++c) EXPECT_FALSE(out_->SoundCues[c].Flag) << c;
  }

  std::unique_ptr<World> g_ = std::make_unique<World>();
  std::unique_ptr<FrameOut> out_ = std::make_unique<FrameOut>();
  RecordingPlatform platform_;
};

// The cues that have a wave, listed in the order they are played.
constexpr int kWaveCues[] = {2, 4, 13, 16, 17, 18};

TEST_F(SoundCuesTest, VolumesOfAllSixWavesInPlayOrder) {
  struct Case {
    int volume;
    int of_cue[6];  // cues 2, 4, 13, 16, 17, 18
  };
  // Each value is the volume divided by 10, less a fixed amount per cue (7000, 5500, 5000, 4500,
  // 4500, 5000), and capped at 0. Cue 2 at 35000 gives 3500 - 7000 = -3500.
  const Case cases[] = {{10000, {-6000, -4500, -4000, -3500, -3500, -4000}},
                        {35000, {-3500, -2000, -1500, -1000, -1000, -1500}},
                        // erschein1 and ballweg would come out at +500
                        {50000, {-2000, -500, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    g_->Volume = c.volume;
    // Raised against the play order: the order played is fixed, not the order raised.
    for (int i = 5; i >= 0; --i) TriggerSoundCue(*g_, *out_, kWaveCues[i], 400);
    const std::vector<SoundPlayed> played = Play();
    ASSERT_EQ(played.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(played[i].cue, kWaveCues[i]);
      EXPECT_EQ(played[i].volume, c.of_cue[i]) << "cue " << kWaveCues[i];
    }
    ExpectAllFlagsCleared();
  }
}

TEST_F(SoundCuesTest, PanFollowsTheScreenX) {
  struct Case {
    int x, pan;
  };
  // Pan is 5 for each pixel from the middle of the 800 wide screen: x 150 gives (150 - 400) * 5 =
  // -1250.
  const Case cases[] = {{0, -2000}, {400, 0}, {800, 2000}, {150, -1250}, {799, 1995}, {1, -1995}};
  for (const Case& c : cases) {
    TriggerSoundCue(*g_, *out_, 18, c.x);
    const std::vector<SoundPlayed> played = Play();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].pan, c.pan) << "x " << c.x;
  }
}

TEST_F(SoundCuesTest, ACueRaisedTwiceInAFramePlaysOnceWithTheLaterPan) {
  // A cue has one flag and one pan, so raising cue 2 at x 800 replaces the pan of -2000 from x 0
  // with 2000.
  TriggerSoundCue(*g_, *out_, 2, 0);
  TriggerSoundCue(*g_, *out_, 4, 600);
  TriggerSoundCue(*g_, *out_, 2, 800);
  const std::vector<SoundPlayed> played = Play();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].cue, 2);
  EXPECT_EQ(played[0].pan, 2000);
  EXPECT_EQ(played[1].cue, 4);
  EXPECT_EQ(played[1].pan, 1000);
  EXPECT_TRUE(Play().empty());  // and the next frame is quiet again
}

// The flags must be cleared even when nothing sounds, or the cues would be heard late once sound
// is switched on. Cue 7, which has no wave, is raised too.
TEST_F(SoundCuesTest, WithSoundOffNothingPlaysAndTheCuesAreStillCleared) {
  g_->SoundOn = false;
  for (int cue : kWaveCues) TriggerSoundCue(*g_, *out_, cue, 400);
  TriggerSoundCue(*g_, *out_, 7, 400);
  EXPECT_TRUE(Play().empty());
  ExpectAllFlagsCleared();
  g_->SoundOn = true;
  EXPECT_TRUE(Play().empty());  // switching on replays nothing
}

TEST_F(SoundCuesTest, CuesWithoutAWaveAreClearedUnheard) {
  for (int cue : {0, 1, 3, 5, 39}) TriggerSoundCue(*g_, *out_, cue, 400);
  EXPECT_TRUE(Play().empty());
  ExpectAllFlagsCleared();
}

}  // namespace
}  // namespace mx
