#pragma once

#include <string_view>
#include <vector>

#include "sound/sketch.h"

namespace sound {

// How far an effect stands out, as its loudness in decibels. What is heard most often is kept lowest, though never so
// low that the music covers it.
enum class Presence { Faint = -26, Slight = -22, Plain = -18, Grand = -15 };

struct Effect {
  std::string_view name;
  Presence presence;
  Sketch (*sketch)();
  // Of a loop; none for what plays once.
  Seconds period{};
  // What plays once but for as long as something builds up is heard over the music as a loop is, and held as loud.
  bool isHeldAsALoop = false;
};

// The effect as its file holds it.
Stereo mastered(const Effect& effect);

std::vector<Effect> boardEffects();
std::vector<Effect> menuEffects();

}  // namespace sound
