#pragma once

#include <vector>

#include "engine/shapes.h"
#include "ui/context.h"

namespace game {

// The colours of one leg of the bar's pulse, a step every 25 ms. Each channel moves by a whole number, so a leg can
// take a little longer than `time`, and a channel that has little way to go stays where it is.
std::vector<Color> pulseSteps(Color from, Color to, Duration time);

// The bar across the top of the board's frame, and the glow that warns of its end. In the frame's coordinates.
class TimeBar : public engine::Group {
 public:
  static constexpr Color orange{245, 150, 10};
  static constexpr Color red{255, 0, 0};

  // The glow goes into `overTiles`, which has the grid's origin: behind the tiles a full board would hide it.
  TimeBar(Group& parent, const uix::Context& ui, Group& overTiles);

  // Shows `left` as a share of `whole`, and empties from the right in that time.
  void run(Duration left, Duration whole);

  // Pulses back and forth until it is killed; soon after that the bar is orange again.
  void transitionTBColor(Color from, Color to, Duration time);
  void killTransitionTimer();

  void showTimeOutOverlay(bool shown);

  // Stops all of the above, too.
  void hideTimeBar();

  Color color() const { return timeBar_.tint; }

 private:
  void pulse(std::vector<Color> steps, const std::function<void()>& onDone);

  engine::Image& timeOutOverlay_;
  Group& track_;
  engine::Image& timeBar_;
  engine::Rectangle& timeBarMask_;
  engine::Tween emptying_;
  engine::Tween warning_;
  engine::Timer transitionTBTimer_;
};

}  // namespace game
