/*
 * Draws a bar that a black mask covers from the right as time runs out, pulses its tint between
 * two colours and fades a glow in and out over the tiles. Mask, pulse and glow each have their own
 * handle, so one can be cancelled while the others go on. The pulse is a chain of short timers:
 * each shows one colour and arms the next, and the end of a leg starts the leg back.
 */
#include "game/time_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/preload.h"
#include "game/slots.h"

namespace game {
namespace {

constexpr Rect kTrack{6.5, 4.75, 291, 8};
constexpr Duration kPulseStep = 25ms;

int roundHalfUp(double value) {
  return static_cast<int>(std::floor(value + 0.5));
}

// From orange to red in 500 ms there are 20 steps. Red moves by 1, blue by 0 and so stays at 10,
// green by -7, and the clamp stops it at 0 in step 22.
std::uint8_t channelAfter(int from, int to, int steps, int stepsInAll) {
  const int stride = roundHalfUp(static_cast<double>(to - from) / stepsInAll);
  return static_cast<std::uint8_t>(std::clamp(from + stride * steps, std::min(from, to), std::max(from, to)));
}

}  // namespace

std::vector<Color> pulseSteps(Color from, Color to, Duration time) {
  const int stepsInAll = static_cast<int>(time / kPulseStep);
  std::vector<Color> colors;
  for (int step = 1;; ++step) {
    const Color next{channelAfter(from.r, to.r, step, stepsInAll), channelAfter(from.g, to.g, step, stepsInAll),
                     channelAfter(from.b, to.b, step, stepsInAll)};
    // A step that changes nothing means that no channel can move any further. Equal colours give
    // an empty list.
    if (next == (colors.empty() ? from : colors.back())) return colors;
    colors.push_back(next);
  }
}

TimeBar::TimeBar(Group& parent, const uix::Context& ui, Group& overTiles)
    : Group(parent),
      timeOutOverlay_(overTiles.add<engine::Image>(ui.image("time_out_overlay.png"))),
      track_(add<Group>()),
      timeBar_(track_.add<engine::Image>(ui.frame("game/time_bar_tint"))),
      timeBarMask_(track_.add<engine::Rectangle>(kTrack, kBlack)) {
  timeOutOverlay_.place(kTop, {kGridCenter.x, 0});
  timeOutOverlay_.alpha = 0;
  add<engine::Preload>(timeOutOverlay_.frame());
  track_.clip = Clip{kTrack, kTrack.height / 2};
  timeBar_.position = kTrack.center();
  timeBar_.tint = orange;
  // Anchored on the right, the mask grows leftwards; at width 0 the bar looks full.
  timeBarMask_.anchor = kRight;
  timeBarMask_.position = kTrack.at(kRight);
  timeBarMask_.size.width = 0;
}

void TimeBar::run(Duration left, Duration whole) {
  left = std::max(left, Duration::zero());
  const float filled = platform::toSeconds(left) / platform::toSeconds(whole);
  // With 15 of 60 s left, `filled` is 0.25: the mask starts at 218.25 and reaches the full 291
  // when `share` is 1.
  const auto cover = [this, filled](float share) {
    timeBarMask_.size.width = kTrack.width * (1 - filled * (1 - share));
  };
  cover(0);
  emptying_.cancel();
  emptying_ = tween({.time = left}, cover);
}

void TimeBar::transitionTBColor(Color from, Color to, Duration time) {
  std::vector<Color> steps = pulseSteps(from, to, time);
  // Without this check two equal colours would recurse without end, as `pulse` calls `onDone` at
  // once for an empty list.
  if (!steps.empty()) pulse(std::move(steps), [=, this] { transitionTBColor(to, from, time); });
}

void TimeBar::pulse(std::vector<Color> steps, const std::function<void()>& onDone) {
  if (steps.empty()) return onDone();
  transitionTBTimer_ = after(kPulseStep, [this, steps = std::move(steps), onDone] {
    timeBar_.tint = steps.front();
    pulse({steps.begin() + 1, steps.end()}, onDone);
  });
}

void TimeBar::killTransitionTimer() {
  transitionTBTimer_.cancel();
  after(150ms, [this] { timeBar_.tint = orange; });
}

void TimeBar::showTimeOutOverlay(bool shown) {
  // Cancelled first, or the running fade would go on changing the alpha that is reset here.
  warning_.cancel();
  timeOutOverlay_.alpha = 0;
  if (!shown) return;
  warning_ = timeOutOverlay_.transition(
      {.time = 500ms, .ease = engine::Ease::InOutQuad, .alpha = 1, .endless = true, .reflect = true});
}

void TimeBar::hideTimeBar() {
  killTransitionTimer();
  showTimeOutOverlay(false);
  emptying_.cancel();
  timeBar_.alpha = 0;
}

}  // namespace game
