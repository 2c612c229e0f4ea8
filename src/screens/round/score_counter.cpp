/*
 * Raises the shown number towards the target one step per tick, each tick booking the next while
 * the number is still short. A new score during the count only changes target and step, so two
 * chains of ticks never run side by side.
 */
#include "screens/round/score_counter.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "ui/style.h"

namespace screens {
namespace {

constexpr int kTicks = 25;

// Larger steps wait longer: 5 gives 20 ms, 20 gives 45 ms and 21 gives 65 ms.
Duration pauseAfter(int step) {
  if (step <= 5) return 20ms;
  return step <= 20 ? 45ms : 65ms;
}

}  // namespace

ScoreCounter::ScoreCounter(engine::Group& parent, const uix::Context& ui, Point center)
    : ShadowText(parent, {.string = "0",
                          .font = core::bold,
                          .fontSize = 36,
                          .textColor = uix::kGold,
                          .shadowX = 0,
                          .shadowY = 1,
                          .shrinkToWidth = 114,
                          .position = center}),
      loop_(ui.audio, core::Sound::SCORE_LOOP) {}

void ScoreCounter::updateScore(int score, int delta) {
  assert(score == target_ + delta);
  // Read before the target moves, as afterwards a counter at rest would look busy.
  const bool counting = shown_ < target_;
  target_ = score;
  step_ = counting ? (target_ - shown_ + kTicks / 2) / kTicks : delta / kTicks;
  if (counting) return;
  loop_.start();
  tick();
}

void ScoreCounter::whenSettled(uix::Action action) {
  if (shown_ < target_) {
    onSettled_ = std::move(action);
  } else {
    action();
  }
}

void ScoreCounter::tick() {
  // The last step is cut short: 95 with a step of 10 and a target of 100 shows 100.
  shown_ = std::min(shown_ + step_, target_);
  setText(std::to_string(shown_));
  if (shown_ < target_) {
    after(pauseAfter(step_), [this] { tick(); });
    return;
  }
  loop_.stop();
  // The action is taken out before it runs, so it runs once and may itself set another.
  if (onSettled_) std::exchange(onSettled_, nullptr)();
}

}  // namespace screens
