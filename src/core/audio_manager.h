#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/settings.h"
#include "engine/scheduler.h"
#include "platform/mixer.h"

namespace core {

enum class Sound {
  MUSIC_1 = 1,
  TILE_TOUCH,
  TILE_MOVE,
  TILE_ENTRY,
  TILE_DROP,
  ADD_TILES,
  BOMB_START,
  BUTTON_TAP,
  FREE_MOVE_START,
  FREE_MOVE_END,
  SUPERCHARGE_LOOP,
  SUPERCHARGE_EXPLOSION,
  ADD_TIME,
  ADD_TILES_2,
  QUIT,
  SCORE_LOOP,
  SHUFFLE,
  TILE_EXPLOSION,
  LEVEL_UP,
  MULTIPLIER_FLASH,
  MULTIPLIER_LOOP,
  BRAMBITS_EARNED,
  CHAT_MESSAGE,
  POP_NOTIFICATION,
  SLIDE_PAGE,
  TRASH,
  RESIGN,
  LIVES_EARNED,
  TICK,
  HEARTBEAT,
  LIFE_SPENT,
  BOMB_LOOP,
  BOMB,
  CHECK,
  UNCHECK,
  WUMPET,
  MUSIC_2,
  MUSIC_3,
};

// The effect channel of a looping sound; nothing when it does not play.
using Channel = std::optional<int>;

// Music on channel 1 and effects on the other 29, at the volumes of the settings.
class AudioManager {
 public:
  struct Play {
    bool loop = false;
    // Refused while the same sound plays.
    bool unique = false;
    // Called once: at once when nothing plays, else when a one-shot sound ends or is stopped. A stop calls it from a
    // timer, so that whoever stops every sound on the way out is gone by then. Guard it.
    std::function<void()> onComplete;
  };

  // Loads the sounds from `folder`.
  AudioManager(platform::Mixer& mixer, engine::Scheduler& scheduler, const SettingValues& settings,
               const std::filesystem::path& folder);

  void PlayMusic(Sound id = Sound::MUSIC_1);
  void ChangeMusicVolume();
  // Fades it out.
  void PauseMusic();

  // When every channel is taken, all effects stop and nothing plays.
  Channel PlaySFX(Sound id, Play how);
  void PlaySFX(Sound id) { PlaySFX(id, Play()); }
  bool isPlaying(Sound id) const;

  void StopSFX(Channel channel);
  void StopAllSFX();

 private:
  struct Slot {
    std::optional<Sound> sound;
    std::function<void()> onComplete;
  };

  Channel freeChannel() const;

  platform::Mixer& mixer_;
  const SettingValues& settings_;
  std::array<platform::Mixer::Handle, static_cast<int>(Sound::MUSIC_3) + 1> handles_{};
  std::array<Slot, platform::Mixer::kChannels + 1> slots_;
  engine::Scope scope_;
};

}  // namespace core
