#pragma once

#include <array>
#include <optional>
#include <vector>

#include <SDL_mixer.h>

#include "desktop/handle.h"
#include "platform/mixer.h"

namespace desktop {

// Neither the device nor a file is opened before it is needed, so sound costs the first frame nothing.
class SdlMixer : public platform::Mixer {
 public:
  // A desktop always mixes the sound of its programs.
  void preferAmbientMix() override {}

  Handle loadSound(const std::filesystem::path& file) override { return add(file); }
  Handle loadStream(const std::filesystem::path& file) override { return add(file); }
  void playOnce(int channel, Handle sound, std::function<void()> onFinished) override;
  void playLooping(int channel, Handle sound) override;
  void stop(int channel) override;
  void fadeOut(int channel, platform::Duration time) override;
  void setVolume(int channel, float volume) override;

  // After each frame: calls the completions of the sounds that have ended.
  void update();

  void pause();
  void resume();

 private:
  struct Sound {
    std::filesystem::path file;
    desktop::Handle<Mix_Chunk, Mix_FreeChunk> samples;
    desktop::Handle<Mix_Music, Mix_FreeMusic> stream;
  };

  struct Channel {
    float volume = 1;
    std::function<void()> onFinished;
  };

  static void closeDevice();

  Handle add(const std::filesystem::path& file);
  void open();
  void play(int channel, Sound& sound, bool looping);
  void applyVolume(int channel);

  std::optional<Library<closeDevice>> device_;
  std::vector<Sound> sounds_;
  std::array<Channel, kChannels + 1> channels_;
};

}  // namespace desktop
