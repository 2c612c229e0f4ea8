#pragma once

#include <string_view>

#include "sound/instruments.h"

namespace sound {

// Notes played one after the other.
struct Run {
  Seconds step;
  Seconds ring;
  double gain = 1;
  // How far it travels to either side; to the right when positive.
  double sweep = 0;
};

// Many small things at about even intervals: bubbles, pebbles, splinters.
struct Shower {
  int count;
  // From the first to the last; each strays from it by chance.
  Glide pitch;
  Seconds over;
  Seconds ring;
  double gain = 1;
  double lastGain = gain;
};

// An effect in the making.
class Sketch {
 public:
  Sketch& add(Seconds at, const Mono& signal, double gain = 1, double pan = 0);
  // `notes` are names: "D5 F#5 A5".
  Sketch& play(Seconds at, Instrument instrument, std::string_view notes, const Run& run);
  Sketch& scatter(Seconds at, Instrument instrument, const Shower& shower);
  // Lets everything so far echo.
  Sketch& inHall(Seconds decay, double gain);

  const Stereo& sound() const { return sound_; }

 private:
  Stereo sound_;
};

}  // namespace sound
