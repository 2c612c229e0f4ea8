/*
 * Keeps the multiplier as the frame number of its icon, beside a ring whose tween calls decay() on
 * completion. As decay() goes back through setValue(), a value of 3 falls to 2 and then to 1
 * without further calls from outside.
 */
#include "screens/round/multiplier_icon.h"

#include <utility>

#include "effects/flash.h"
#include "game/gameconfig.h"

namespace screens {

MultiplierIcon::MultiplierIcon(Group& parent, const uix::Context& ui, Point center, std::function<void(int)> onDecay)
    : Group(parent),
      audio_(ui.audio),
      loop_(ui.audio, core::Sound::MULTIPLIER_LOOP),
      onDecay_(std::move(onDecay)),
      icon_(add<engine::Sprite>(ui.sheetNew, "game/multiplier_x")),
      ring_(add<engine::Image>(ui.frame("game/multiplier_bar_segment"))) {
  position = center;
  ring_.isVisible = false;
}

void MultiplierIcon::setValue(int value) {
  runningDown_.cancel();
  ring_.isVisible = value > 1;
  ring_.sector = engine::Image::Sector{};
  if (value > 1) {
    loop_.start();
    // At a share of 0 the sector ends at 360, at 0.5 at 184 and at 1 at 8.
    runningDown_ = tween({.time = gameconfig::multiplierlifetime, .onComplete = [this] { decay(); }},
                         [this](float share) { ring_.sector->to = 360 - 352 * share; });
  } else {
    loop_.stop();
  }
  // The ring has been restarted by now, so setting the same value again renews its time without a
  // flash or a sound.
  if (value == getValue()) return;
  icon_.showFrame(value);
  effects::newFlash(*this, {});
  audio_.PlaySFX(core::Sound::MULTIPLIER_FLASH);
}

void MultiplierIcon::reset() {
  runningDown_.cancel();
  ring_.isVisible = false;
  loop_.stop();
  icon_.showFrame(1);
}

void MultiplierIcon::decay() {
  setValue(getValue() - 1);
  icon_.alpha = 0;
  icon_.transition({.time = 250ms, .alpha = 1});
  onDecay_(getValue());
}

}  // namespace screens
