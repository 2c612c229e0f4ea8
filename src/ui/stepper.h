/*
 * Declares a number stepper whose Options give its range and callback, while value_ holds the
 * current number and pace_ and timer_ carry the state of a held button.
 */
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "ui/button.h"

namespace uix {

// A step that lands on a limit reports the limit instead of its direction: with a minimum of 0,
// going from 2 to 1 is Decrement and from 1 to 0 is MinLimit.
enum class StepPhase { Decrement, Increment, MinLimit, MaxLimit };

// A number between a minus and a plus button. Holding one steps faster and faster.
class Stepper : public engine::Group {
 public:
  struct Options {
    std::string name;
    int initialValue = 0;
    int minValue = std::numeric_limits<int>::min();
    int maxValue = std::numeric_limits<int>::max();
    Point position;
    // The player changed the value.
    std::function<void(StepPhase phase, int value)> onPress;
  };

  Stepper(Group& parent, const Context& ui, Options options);

  const std::string& name() const { return options_.name; }
  int value() const { return value_; }
  void setValue(int value);
  void increment();
  void decrement();

  Button& minusBtn() const { return minusBtn_; }
  Button& plusBtn() const { return plusBtn_; }

 private:
  static constexpr Duration kFirstPace = 500ms;

  void repeat(void (Stepper::*step)());
  void stepDown();
  void stepUp();
  void report(StepPhase phase);

  core::AudioManager& audio_;
  Options options_;
  // Must stay declared before text_, whose initializer reads the bounds of this box.
  engine::Image& box_;
  engine::Text& text_;
  Button& minusBtn_;
  Button& plusBtn_;
  int value_ = 0;
  Duration pace_ = kFirstPace;
  engine::Timer timer_;
};

Stepper& newStepper(const Context& ui, engine::Group& parent, Stepper::Options options);

}  // namespace uix
