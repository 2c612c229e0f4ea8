#pragma once

#include <utility>

#include "core/audio_manager.h"

namespace core {

// A looping effect that plays at most once at a time, with the channel that it was given.
class SoundLoop {
 public:
  SoundLoop(AudioManager& audio, Sound sound) : audio_(audio), sound_(sound) {}

  void start() {
    if (const Channel channel = audio_.PlaySFX(sound_, {.loop = true, .unique = true})) channel_ = channel;
  }

  // Once every effect has been stopped, the channel may belong to another sound.
  void stop() {
    const Channel channel = std::exchange(channel_, std::nullopt);
    if (audio_.isPlaying(sound_)) audio_.StopSFX(channel);
  }

 private:
  AudioManager& audio_;
  Sound sound_;
  Channel channel_;
};

}  // namespace core
