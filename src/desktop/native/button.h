#pragma once

#include <functional>
#include <string>

#include "desktop/native/theme.h"

namespace desktop {

class Button : public engine::Group {
 public:
  static constexpr float kHeight = 36;

  struct Options {
    std::string label;
    Rect area;
    engine::Paint enamel = kTeal;
    std::function<void()> onPress;
  };

  Button(engine::Group& parent, Options options);

  // Marks it as the one that Return presses.
  void setHighlighted(bool highlighted) { glow_.isVisible = highlighted; }

  // A disabled button is dimmed and does nothing.
  void setEnabled(bool enabled);

  void press();

 private:
  void follow(const Touch& touch);
  void showPressed(bool pressed);

  Options options_;
  engine::Group& glow_;
  engine::Group& body_;
  engine::Rectangle& face_;
  engine::Rectangle& gloss_;
  bool isEnabled_ = true;
};

}  // namespace desktop
