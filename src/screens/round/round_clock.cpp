/*
 * Works out the time left from the board's play time, restarts the time bar whenever the length
 * changes, and moves between two warnings as the rest passes lowtime1 and lowtime2. Time added
 * before start() lengthens the round but doesn't touch the bar.
 */
#include "screens/round/round_clock.h"

#include <utility>

namespace screens {

using gameconfig::lowtime1, gameconfig::lowtime2;

void RoundClock::start() {
  started_ = true;
  add(0s);
}

void RoundClock::add(std::chrono::seconds time) {
  length_ += time;
  if (!started_) return;
  // Forgetting the last second makes the next check() look at once, so added time can lift a
  // warning without delay.
  lastSecond_.reset();
  board_.timeBar().run(left(), length_);
}

bool RoundClock::check() {
  const std::chrono::seconds played = board_.getCurrentPlayTime();
  if (!started_ || std::exchange(lastSecond_, played) == played) return false;

  const std::chrono::seconds left = length_ - played;
  if (warning_ == Warning::None && left < lowtime1) warn(Warning::First);
  if (warning_ != Warning::None && left > lowtime1) warn(Warning::None);
  if (warning_ == Warning::First && left < lowtime2) warn(Warning::Second);
  // Back between the two limits, the warning drops to None, and the next check() that looks raises
  // the first one afresh.
  if (warning_ == Warning::Second && left > lowtime2 && left < lowtime1) warn(Warning::None);
  return true;
}

void RoundClock::warn(Warning warning) {
  game::TimeBar& bar = board_.timeBar();
  if (warning != Warning::First) bar.killTransitionTimer();
  if (warning != Warning::Second) bar.showTimeOutOverlay(warning == Warning::First);
  if (warning != Warning::None) {
    bar.transitionTBColor(game::TimeBar::orange, game::TimeBar::red, warning == Warning::First ? 500ms : 250ms);
  }
  warning_ = warning;
}

}  // namespace screens
