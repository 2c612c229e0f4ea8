/*
 * Plays music on a channel of its own and shares the others out among effects. PlaySFX reads the
 * volume, takes a free channel and notes the sound in slots_, the record of which channels are
 * busy. A slot is emptied when the mixer reports the end of a one-shot sound or when StopSFX is
 * called, and whichever comes first takes the callback out with it. A looping sound keeps its
 * channel until it is stopped. Effect volumes are read when a sound starts, so a later change does
 * not reach sounds already playing.
 */
#include "core/audio_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace core {
namespace {

constexpr int kMusicChannel = 1;
constexpr int kFirstEffectChannel = 2;
// Channels count from 1, so the last one equals the number of channels, and slots_ has one element
// more than that.
constexpr int kLastEffectChannel = platform::Mixer::kChannels;

// Selects the volume setting that applies; Music also selects a streamed mp3 instead of a loaded
// wav.
enum class Category { Music, Effect, Button };

struct SoundFile {
  Sound id;
  std::string_view name;
  Category category;
};

// Every Sound needs a row: volumeOf uses the result of its search without checking that it found
// one.
constexpr auto kSounds = std::to_array<SoundFile>({
    {Sound::MUSIC_1, "Music1", Category::Music},
    {Sound::TILE_TOUCH, "TileTouch", Category::Effect},
    {Sound::TILE_MOVE, "TileMove", Category::Effect},
    {Sound::TILE_ENTRY, "TileFallingAtTheStart", Category::Effect},
    {Sound::TILE_DROP, "TileFalling", Category::Effect},
    {Sound::ADD_TILES, "AddTiles", Category::Effect},
    {Sound::BOMB_START, "BombStart", Category::Effect},
    {Sound::BUTTON_TAP, "ButtonTap", Category::Button},
    {Sound::FREE_MOVE_START, "FreeMoveLoop", Category::Effect},
    {Sound::FREE_MOVE_END, "FreeMoveEnd", Category::Effect},
    {Sound::SUPERCHARGE_LOOP, "SuperChargeBuzzLoop", Category::Effect},
    {Sound::SUPERCHARGE_EXPLOSION, "SuperChargeExplosion", Category::Effect},
    {Sound::ADD_TIME, "MoreTime", Category::Effect},
    {Sound::ADD_TILES_2, "NewTiles", Category::Effect},
    {Sound::QUIT, "Quit", Category::Button},
    {Sound::SCORE_LOOP, "ScoreLoop", Category::Effect},
    {Sound::SHUFFLE, "Shuffle", Category::Effect},
    {Sound::TILE_EXPLOSION, "TileExplosion", Category::Effect},
    {Sound::LEVEL_UP, "LevelUp", Category::Effect},
    {Sound::MULTIPLIER_FLASH, "MultiplierFlash", Category::Effect},
    {Sound::MULTIPLIER_LOOP, "MultiplierLoop", Category::Effect},
    {Sound::BRAMBITS_EARNED, "BrambitsEarned", Category::Effect},
    {Sound::CHAT_MESSAGE, "ChatMessage", Category::Effect},
    {Sound::POP_NOTIFICATION, "PopNotification", Category::Effect},
    {Sound::SLIDE_PAGE, "SlidePage", Category::Button},
    {Sound::TRASH, "Trash", Category::Button},
    {Sound::RESIGN, "Resign", Category::Button},
    {Sound::LIVES_EARNED, "LivesEarned", Category::Button},
    {Sound::TICK, "Tick", Category::Button},
    {Sound::HEARTBEAT, "Heartbeat", Category::Button},
    {Sound::LIFE_SPENT, "LifeSpent", Category::Button},
    {Sound::BOMB_LOOP, "BombLoop", Category::Effect},
    {Sound::BOMB, "BombEnd", Category::Effect},
    {Sound::CHECK, "CheckBox", Category::Button},
    {Sound::UNCHECK, "UnCheckBox", Category::Button},
    {Sound::WUMPET, "Wumpet", Category::Effect},
    {Sound::MUSIC_2, "Music2", Category::Music},
    {Sound::MUSIC_3, "Music3", Category::Music},
});

float volumeOf(Sound id, const SettingValues& settings) {
  const Category category = std::ranges::find(kSounds, id, &SoundFile::id)->category;
  if (category == Category::Button) return static_cast<float>(settings.btnVolume);
  return static_cast<float>(category == Category::Effect ? settings.sfxVolume : settings.bgmVolume);
}

}  // namespace

AudioManager::AudioManager(platform::Mixer& mixer, engine::Scheduler& scheduler, const SettingValues& settings,
                           const std::filesystem::path& folder)
    : mixer_(mixer), settings_(settings), scope_(scheduler) {
  ChangeMusicVolume();
  for (const SoundFile& sound : kSounds) {
    // The enum value is the index, so element 0 stays unused. The size of handles_ comes from
    // MUSIC_3, which must therefore remain the highest value.
    handles_[static_cast<int>(sound.id)] = sound.category == Category::Music
                                               ? mixer_.loadStream(folder / fmt::format("Bramblix_{}.mp3", sound.name))
                                               : mixer_.loadSound(folder / fmt::format("Bramblix_{}.wav", sound.name));
  }
}

void AudioManager::PlayMusic(Sound id) {
  // A volume of zero does not keep music from starting, unlike an effect, so ChangeMusicVolume can
  // make it audible later without a restart.
  ChangeMusicVolume();
  mixer_.playLooping(kMusicChannel, handles_[static_cast<int>(id)]);
}

void AudioManager::ChangeMusicVolume() {
  mixer_.setVolume(kMusicChannel, static_cast<float>(settings_.bgmVolume));
}

void AudioManager::PauseMusic() {
  mixer_.fadeOut(kMusicChannel, 1s);
}

Channel AudioManager::PlaySFX(Sound id, Play how) {
  const float volume = volumeOf(id, settings_);
  // A muted sound counts as not wanted, so it takes no channel and cannot push out others.
  const bool isWanted = volume > 0 && !(how.unique && isPlaying(id));
  const Channel channel = isWanted ? freeChannel() : std::nullopt;
  if (!channel) {
    // Reached with a wanted sound only when all channels are busy. That sound is dropped too, and
    // its callback runs here, while those of the stopped sounds wait for their timers.
    if (isWanted) StopAllSFX();
    if (how.onComplete) how.onComplete();
    return std::nullopt;
  }

  const platform::Mixer::Handle sound = handles_[static_cast<int>(id)];
  mixer_.setVolume(*channel, volume);
  if (how.loop) {
    // The callback of a looping sound is not kept and will not be called. The caller needs the
    // returned channel to stop this one sound.
    slots_[*channel] = {id};
    mixer_.playLooping(*channel, sound);
    return channel;
  }
  slots_[*channel] = {id, std::move(how.onComplete)};
  mixer_.playOnce(*channel, sound, scope_.guard([this, channel] {
    // The slot is emptied before the callback runs, so the callback may start a sound that takes
    // this same channel without its entry being wiped afterwards.
    const Slot finished = std::exchange(slots_[*channel], {});
    if (finished.onComplete) finished.onComplete();
  }));
  return std::nullopt;
}

bool AudioManager::isPlaying(Sound id) const {
  // Music started by PlayMusic has no slot, so it is reported as not playing.
  return std::ranges::any_of(slots_, [id](const Slot& slot) { return slot.sound == id; });
}

void AudioManager::StopSFX(Channel channel) {
  // The lower limit keeps the music channel out of reach. An empty Channel, as a one-shot sound
  // returns, does nothing.
  if (!channel || *channel < kFirstEffectChannel || *channel > kLastEffectChannel) return;
  // Emptied before the mixer is told to stop, so an end reported during that stop would find no
  // callback to run a second time. Stopping a free channel finds an empty slot and has no effect.
  Slot stopped = std::exchange(slots_[*channel], {});
  if (stopped.sound) mixer_.stop(*channel);
  if (stopped.onComplete) scope_.after(0ms, std::move(stopped.onComplete));
}

void AudioManager::StopAllSFX() {
  for (int channel = kFirstEffectChannel; channel <= kLastEffectChannel; ++channel) StopSFX(channel);
}

Channel AudioManager::freeChannel() const {
  for (int channel = kFirstEffectChannel; channel <= kLastEffectChannel; ++channel) {
    if (!slots_[channel].sound) return channel;
  }
  return std::nullopt;
}

}  // namespace core
