#pragma once

#include "core/sound_loop.h"
#include "game/slots.h"

namespace game {

// Free-move mode, with what tells the player of it: a marker on top of every column and a humming loop.
class FreeMove {
 public:
  FreeMove(core::AudioManager& audio, Slots& slots)
      : audio_(audio), slots_(slots), loop_(audio, core::Sound::FREE_MOVE_START) {}

  bool isOn() const { return next_is_free_move_; }

  void switchOn() {
    next_is_free_move_ = true;
    for (const Cell cell : slots_.GetAllFreeSlotsOnTop()) slots_.setHighlight(cell, true);
    loop_.start();
  }

  void switchOff() {
    next_is_free_move_ = false;
    slots_.clearHighlights();
    loop_.stop();
  }

  // The tile has landed, or the player has thought better of it.
  void playEnd() {
    loop_.stop();
    audio_.PlaySFX(core::Sound::FREE_MOVE_END);
  }

 private:
  core::AudioManager& audio_;
  Slots& slots_;
  core::SoundLoop loop_;
  bool next_is_free_move_ = false;
};

}  // namespace game
