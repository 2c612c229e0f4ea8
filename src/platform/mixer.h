#pragma once

#include <filesystem>
#include <functional>

#include "platform/clock.h"

namespace platform {

// Numbered channels: channel 1 plays streams, 2 to 30 play sounds. Without a sound device it is silent, and sounds
// still end when they would have.
class Mixer {
 public:
  using Handle = int;
  static constexpr int kChannels = 30;

  virtual ~Mixer() = default;

  // Lets other apps' sound play on beside ours, where the platform gives the choice.
  virtual void preferAmbientMix() = 0;

  // A file that cannot be loaded gives a handle that plays nothing and ends at once.
  virtual Handle loadSound(const std::filesystem::path& file) = 0;
  virtual Handle loadStream(const std::filesystem::path& file) = 0;

  // Both start from the beginning and replace what the channel plays. `onFinished` comes from the event loop, and
  // only when the sound reached its end.
  virtual void playOnce(int channel, Handle sound, std::function<void()> onFinished) = 0;
  virtual void playLooping(int channel, Handle sound) = 0;

  virtual void stop(int channel) = 0;
  virtual void fadeOut(int channel, Duration time) = 0;

  // From 0 to 1.
  virtual void setVolume(int channel, float volume) = 0;
};

}  // namespace platform
