#include "desktop/sdl_mixer.h"

#include <utility>

#include "desktop/sdl.h"

namespace desktop {
namespace {

constexpr int kStreamChannel = 1;
constexpr int kSampleRate = 44100;
// 20 ms exactly: the silent driver sleeps in whole milliseconds.
constexpr int kBufferSamples = 882;

bool tryToOpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Without a device, SDL's silent driver plays in its place and takes just as long.
void openDevice() {
  if (!tryToOpenDevice()) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!tryToOpenDevice()) throwSdlError("cannot start the mixer");
  }
  Mix_AllocateChannels(platform::Mixer::kChannels + 1);
}

bool isPlaying(int channel) {
  return (channel == kStreamChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

}  // namespace

void SdlMixer::playOnce(int channel, Handle sound, std::function<void()> onFinished) {
  play(channel, sounds_.at(sound), false);
  channels_.at(channel).onFinished = std::move(onFinished);
}

void SdlMixer::playLooping(int channel, Handle sound) {
  play(channel, sounds_.at(sound), true);
}

void SdlMixer::stop(int channel) {
  channels_.at(channel).onFinished = nullptr;
  if (!device_) return;
  if (channel == kStreamChannel) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(channel);
  }
}

void SdlMixer::fadeOut(int channel, platform::Duration time) {
  channels_.at(channel).onFinished = nullptr;
  if (!device_) return;
  const auto milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time).count());
  if (channel == kStreamChannel) {
    Mix_FadeOutMusic(milliseconds);
  } else {
    Mix_FadeOutChannel(channel, milliseconds);
  }
}

void SdlMixer::setVolume(int channel, float volume) {
  channels_.at(channel).volume = std::clamp(volume, 0.0F, 1.0F);
  if (device_) applyVolume(channel);
}

void SdlMixer::update() {
  open();
  for (int channel = 1; channel <= kChannels; ++channel) {
    auto& onFinished = channels_[channel].onFinished;
    if (onFinished && !isPlaying(channel)) std::exchange(onFinished, nullptr)();
  }
}

void SdlMixer::pause() {
  if (!device_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlMixer::resume() {
  if (!device_) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

void SdlMixer::closeDevice() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixer::Handle SdlMixer::add(const std::filesystem::path& file) {
  sounds_.push_back({.file = file});
  return static_cast<Handle>(sounds_.size()) - 1;
}

void SdlMixer::open() {
  if (!device_) device_.emplace(openDevice);
}

void SdlMixer::play(int channel, Sound& sound, bool looping) {
  open();
  // New music would otherwise wait, and the game with it, until the old has faded out.
  stop(channel);
  applyVolume(channel);
  const int repeats = looping ? -1 : 0;
  if (channel == kStreamChannel) {
    if (!sound.stream) sound.stream.reset(Mix_LoadMUS(sound.file.c_str()));
    if (sound.stream) Mix_PlayMusic(sound.stream.get(), repeats);
  } else {
    if (!sound.samples) sound.samples.reset(Mix_LoadWAV(sound.file.c_str()));
    if (sound.samples) Mix_PlayChannel(channel, sound.samples.get(), repeats);
  }
}

void SdlMixer::applyVolume(int channel) {
  const auto volume = static_cast<int>(std::lround(channels_[channel].volume * MIX_MAX_VOLUME));
  if (channel == kStreamChannel) {
    Mix_VolumeMusic(volume);
  } else {
    Mix_Volume(channel, volume);
  }
}

}  // namespace desktop
