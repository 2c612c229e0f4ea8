/*
 * Shows a number between two buttons and changes it while one is held. A button's onPress calls
 * repeat(), which steps at once and calls itself again through a timer as long as either button
 * has focus. Direct calls and the player's steps both end in setValue(), but only the player's
 * steps go on to report(), which plays the sound and runs the callback.
 */
#include "ui/stepper.h"

#include <algorithm>

namespace uix {
namespace {

constexpr float kGap = 2;

void setEnabled(Button& button, bool enabled) {
  button.isDisabled = !enabled;
  button.alpha = enabled ? 1 : 0.4F;
}

}  // namespace

Stepper::Stepper(Group& parent, const Context& ui, Options options)
    : Group(parent),
      audio_(ui.audio),
      options_(std::move(options)),
      box_(add<engine::Image>(ui.frame("modals/stepper_box"))),
      text_(add<engine::Text>({.font = {core::bold, 14},
                               .color = Color::grey(70),
                               .anchor = kRight,
                               .position = box_.bounds().at(kRight) - Point{6, 0}})),
      minusBtn_(add<Button>(
          {.images = buttonFrames(ui, "modals/stepper_minus"), .onPress = [this] { repeat(&Stepper::stepDown); }})),
      plusBtn_(add<Button>(
          {.images = buttonFrames(ui, "modals/stepper_plus"), .onPress = [this] { repeat(&Stepper::stepUp); }})) {
  position = options_.position;
  minusBtn_.place(kRight, box_.bounds().grownBy(kGap).at(kLeft));
  plusBtn_.place(kLeft, box_.bounds().grownBy(kGap).at(kRight));
  setValue(options_.initialValue);
}

// Stores the value as given, even outside the limits; the text and both buttons follow it.
void Stepper::setValue(int value) {
  value_ = value;
  text_.setText(std::to_string(value));
  setEnabled(minusBtn_, value > options_.minValue);
  setEnabled(plusBtn_, value < options_.maxValue);
}

void Stepper::increment() {
  // Testing before adding keeps value_ + 1 from overflowing at the largest int, and pulls a value
  // of 12 over a maximum of 10 back to 10.
  setValue(value_ < options_.maxValue ? value_ + 1 : options_.maxValue);
}

void Stepper::decrement() {
  setValue(value_ > options_.minValue ? value_ - 1 : options_.minValue);
}

void Stepper::repeat(void (Stepper::*step)()) {
  timer_.cancel();
  if (!minusBtn_.hasFocus() && !plusBtn_.hasFocus()) {
    pace_ = kFirstPace;
    return;
  }
  // The pace shrinks before it is used, so the waits run 400, 320, 256 ms and so on, down to 70 ms
  // from the ninth step.
  pace_ = std::max<Duration>(pace_ * 4 / 5, 70ms);
  timer_ = after(pace_, [this, step] { repeat(step); });
  (this->*step)();
}

void Stepper::stepDown() {
  if (value_ == options_.minValue) return;
  decrement();
  report(value_ == options_.minValue ? StepPhase::MinLimit : StepPhase::Decrement);
}

void Stepper::stepUp() {
  if (value_ == options_.maxValue) return;
  increment();
  report(value_ == options_.maxValue ? StepPhase::MaxLimit : StepPhase::Increment);
}

void Stepper::report(StepPhase phase) {
  // Without a callback there is no sound either.
  if (!options_.onPress) return;
  audio_.PlaySFX(core::Sound::TICK);
  options_.onPress(phase, value_);
}

Stepper& newStepper(const Context& ui, engine::Group& parent, Stepper::Options options) {
  return parent.add<Stepper>(ui, std::move(options));
}

}  // namespace uix
