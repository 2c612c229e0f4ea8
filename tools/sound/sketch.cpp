/*
 * Builds an effect by mixing signals into one stereo sound; calls chain, and an echo covers only
 * what was added before it.
 */
#include "sound/sketch.h"

#include <cmath>

#include "sound/notation.h"
#include "sound/reverb.h"

namespace sound {

Sketch& Sketch::add(Seconds at, const Mono& signal, double gain, double pan) {
  sound_.add(at, signal, {gain, pan});
  return *this;
}

Sketch& Sketch::play(Seconds at, Instrument instrument, std::string_view notes, const Run& run) {
  const auto names = split(notes, ' ');
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Taking the middle of each note's slot keeps pans inside the sweep: three notes at 0.6 give
    // -0.4, 0 and 0.4.
    const double pan = std::lerp(-run.sweep, run.sweep, (i + 0.5) / names.size());
    add(at + i * run.step, instrument(hertzOf(names[i]), run.ring), run.gain, pan);
  }
  return *this;
}

Sketch& Sketch::scatter(Seconds at, Instrument instrument, const Shower& shower) {
  Chance chance(std::lround(shower.pitch.from) + shower.count);
  for (int i = 0; i < shower.count; ++i) {
    // The first has no stray, which could put it before `at`; the others stray under half a step,
    // so they stay in order.
    const double progress = (i + (i == 0 ? 0 : chance.between(-0.35, 0.35))) / shower.count;
    const double hertz = std::lerp(shower.pitch.from, shower.pitch.to, progress) * chance.between(0.8, 1.25);
    const double gain = std::lerp(shower.gain, shower.lastGain, progress) * chance.between(0.6, 1);
    add(at + progress * shower.over, instrument(hertz, shower.ring), gain, chance.between(-0.5, 0.5));
  }
  return *this;
}

Sketch& Sketch::inHall(Seconds decay, double gain) {
  // The echo is added over the dry sound, so a second call echoes the first echo too.
  sound_.add(reverb(sound_, decay), gain);
  return *this;
}

}  // namespace sound
