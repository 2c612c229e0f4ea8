#pragma once

#include <string>

#include "engine/bitmap_text.h"

namespace effects {

struct TextEffectOptions {
  // Capitals, digits, blanks and ".!-?"; "|" starts a new line.
  std::string text;
  // One character below another.
  bool topDown = false;
  float scale = 0.5;
  Point position;
};

// Gold letters that wobble, rise and fade. They remove themselves after 1200 ms.
engine::BitmapText& newTextEffect(engine::Group& parent, TextEffectOptions options);

// Keeps the letters loaded while the group is shown, so that the first text of a round does not stutter.
void initTextEffect(engine::Group& group);

}  // namespace effects
