#pragma once

#include <functional>

#include "core/sound_loop.h"
#include "engine/sprite.h"
#include "ui/context.h"

namespace screens {

// The multiplier, in a ring that runs down. Each time the ring has run out, the value drops by one.
class MultiplierIcon : public engine::Group {
 public:
  MultiplierIcon(Group& parent, const uix::Context& ui, Point center, std::function<void(int value)> onDecay);

  // Any value above 1 starts the ring afresh.
  void setValue(int value);
  int getValue() const { return icon_.frameNumber(); }
  // Back to 1 without a flash, the ring stopped and hidden.
  void reset();

 private:
  void decay();

  core::AudioManager& audio_;
  core::SoundLoop loop_;
  std::function<void(int)> onDecay_;
  engine::Sprite& icon_;
  engine::Image& ring_;
  engine::Tween runningDown_;
};

}  // namespace screens
