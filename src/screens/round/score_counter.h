#pragma once

#include "core/sound_loop.h"
#include "ui/pressable.h"
#include "ui/text.h"

namespace screens {

// The round's score, which counts up to each new total in 25 ticks.
class ScoreCounter : public uix::ShadowText {
 public:
  ScoreCounter(engine::Group& parent, const uix::Context& ui, Point center);

  void updateScore(int score, int delta);

  // Calls it once the total shows, which may be now.
  void whenSettled(uix::Action action);

 private:
  void tick();

  core::SoundLoop loop_;
  int shown_ = 0;
  int target_ = 0;
  int step_ = 0;
  uix::Action onSettled_;
};

}  // namespace screens
