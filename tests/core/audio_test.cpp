/*
 * Drives a sandboxed phone's audio manager and reads the outcome from a fake mixer. The tests
 * share one counter through `counted`, so a completion that is lost or runs twice shows as a wrong
 * total. Each test gets a fresh fixture, which is why the expected channel numbers can be fixed:
 * the first effect lands on channel 2.
 */
#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace core {
namespace {

struct Audio : testing::Test {
  support::Sandbox phone;
  AudioManager& audio = phone.ui().audio;
  support::FakeMixer& mixer = phone.device.mixer;
  int completions = 0;
  AudioManager::Play counted{.onComplete = [this] { ++completions; }};
};

TEST_F(Audio, EachCategoryHasItsOwnVolume) {
  // At 0 the tile move is not handed to the mixer, yet its completion still runs, so a caller that
  // waits for it goes on. The button tap is played all the same.
  phone.ui().settings.sfxVolume = 0;
  audio.PlaySFX(Sound::TILE_MOVE, counted);
  audio.PlaySFX(Sound::BUTTON_TAP);
  audio.PlayMusic(Sound::MUSIC_2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(mixer.played, (std::vector<std::string>{"ButtonTap", "Music2"}));
  EXPECT_FLOAT_EQ(mixer.channels[1].volume, 0.2F);
  EXPECT_FLOAT_EQ(mixer.channels[2].volume, 0.8F);
}

TEST_F(Audio, AUniqueLoopPlaysOnceUntilItIsStopped) {
  const AudioManager::Play loop{.loop = true, .unique = true};
  const Channel channel = audio.PlaySFX(Sound::BOMB_LOOP, loop);
  EXPECT_EQ(channel, 2);
  EXPECT_EQ(audio.PlaySFX(Sound::BOMB_LOOP, loop), std::nullopt);
  // Neither -1 nor an empty channel stops anything; the loop ends when its own channel is given.
  // After that `unique` no longer refuses it.
  audio.StopSFX(-1);
  audio.StopSFX(std::nullopt);
  EXPECT_TRUE(mixer.isPlaying("BombLoop"));
  audio.StopSFX(channel);
  EXPECT_FALSE(mixer.isPlaying("BombLoop"));
  EXPECT_EQ(audio.PlaySFX(Sound::BOMB_LOOP, loop), 2);
}

TEST_F(Audio, AChannelIsFreeBeforeItsCompletionRuns) {
  Channel next;
  // Getting 2 here means that the tick had already given up its channel when this callback ran.
  audio.PlaySFX(Sound::TICK, {.onComplete = [&] { next = audio.PlaySFX(Sound::SCORE_LOOP, {.loop = true}); }});
  phone.advance(2s);
  EXPECT_EQ(next, 2);
}

TEST_F(Audio, AStoppedSoundStillCompletesOnce) {
  audio.PlaySFX(Sound::SUPERCHARGE_LOOP, counted);
  audio.StopAllSFX();
  audio.StopAllSFX();
  phone.advance(10s);
  EXPECT_EQ(completions, 1);
}

TEST_F(Audio, RunningOutOfChannelsStopsEveryEffectAndCompletesThemAll) {
  audio.PlayMusic();
  // The first 29 play. The 30th finds no channel, stops those 29 and is not played itself, but it
  // completes too: 29 + 1 = 30. The music plays on.
  for (int i = 0; i < 30; ++i) audio.PlaySFX(Sound::SHUFFLE, counted);
  EXPECT_EQ(mixer.timesPlayed("Shuffle"), 29);
  EXPECT_FALSE(mixer.isPlaying("Shuffle"));
  EXPECT_TRUE(mixer.isPlaying("Music1"));
  phone.advance(10s);
  EXPECT_EQ(completions, 30);
}

}  // namespace
}  // namespace core
