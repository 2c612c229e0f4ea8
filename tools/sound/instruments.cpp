#include "sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace sound {
namespace {

using namespace std::chrono_literals;

// Overtones above this are left out, which keeps high notes round.
constexpr double kHighestOvertone = 8000;

// One of the ways in which a body vibrates.
struct Mode {
  // Of its frequency to the note's.
  double ratio;
  // At the start.
  double gain;
  // The share of the note's length after which it has lost 50 dB.
  double life = 1;
};

constexpr double kSustained = 1000;

Mono vibrate(double hertz, Seconds length, const std::vector<Mode>& modes) {
  Mono signal(samplesIn(length));
  for (const Mode& mode : modes) {
    if (hertz * mode.ratio > kHighestOvertone) continue;
    const double life = mode.life * signal.size();
    const std::complex step = std::polar(gainOf(-50 / life), kTau * hertz * mode.ratio / kSampleRate);
    const std::size_t audible = std::min<std::size_t>(signal.size(), 2 * life);
    std::complex<double> phasor = mode.gain;
    for (std::size_t i = 0; i < audible; ++i, phasor *= step) signal[i] += phasor.imag();
  }
  return signal;
}

Mono struck(double hertz, Seconds length, Seconds attack, const std::vector<Mode>& modes) {
  return fade(vibrate(hertz, length, modes), attack, length / 8);
}

// Every note gets noise of its own, and the same in every build.
Mono hiss(Glide centre, double q, Seconds length) {
  return lowPass(bandPass(noise(length, std::lround(centre.from)), centre, q), {centre.from * 2, centre.to * 2});
}

// The sound of the mallet, finger or pebble itself.
Mono knock(double hertz, Seconds length) {
  return strike(hiss({hertz}, 1.5, length), 0.5ms);
}

}  // namespace

Mono harp(double hertz, Seconds length) {
  constexpr double kPluckedAt = 0.29;
  std::vector<Mode> modes;
  for (int n = 1; n <= 10; ++n) {
    const double gain = std::sin(n * std::numbers::pi * kPluckedAt) / std::pow(n, 1.45);
    modes.push_back({n * (1 + 0.00008 * n * n), gain, 1 / (0.6 + 0.4 * n)});
  }
  return struck(hertz, length, 2.5ms, modes);
}

Mono marimba(double hertz, Seconds length) {
  Mono note = struck(hertz, length, 1.5ms, {{1, 0.8}, {2, 0.05, 0.5}, {3.99, 0.3, 0.25}, {9.9, 0.08, 0.08}});
  addTo(note, knock(std::min(hertz * 2, 2000.0), 20ms), 0.18);
  return note;
}

Mono glass(double hertz, Seconds length) {
  // No glass is quite round, so its lowest mode is a pair that beats.
  return struck(hertz, length, 1ms, {{1, 0.55}, {1.004, 0.2}, {2.32, 0.2, 0.45}, {4.25, 0.09, 0.2}, {6.63, 0.04, 0.1}});
}

Mono coin(double hertz, Seconds length) {
  return struck(hertz, length, 0.5ms, {{1, 0.45}, {1.51, 0.25, 0.6}, {2.01, 0.2, 0.7}, {2.74, 0.12, 0.3}});
}

Mono stone(double hertz, Seconds length) {
  Mono note = struck(hertz, length, 0.6ms, {{1, 0.6}, {1.58, 0.3, 0.6}, {2.41, 0.2, 0.4}, {3.7, 0.1, 0.25}});
  addTo(note, knock(std::min(hertz * 2.5, 3000.0), 14ms), 0.35);
  return note;
}

Mono bass(double hertz, Seconds length) {
  // The overtones carry the line on speakers too small for its root.
  return struck(hertz, length, 6ms, {{1, 0.6, 3.5}, {2, 0.36, 2.2}, {3, 0.18, 1.3}, {4, 0.09, 0.8}, {5, 0.04, 0.5}});
}

Mono pad(double hertz, Seconds length) {
  std::vector<Mode> modes;
  for (int n = 1; n <= 6; ++n) {
    const double gain = 0.5 / std::pow(n, 1.6);
    modes.push_back({1.0 * n, gain, kSustained});
    modes.push_back({1.0035 * n, gain * 0.35, kSustained});
    modes.push_back({0.9972 * n, gain * -0.3, kSustained});
  }
  return fade(vibrate(hertz, length, modes), length / 5, length / 3);
}

Mono flute(double hertz, Seconds length) {
  constexpr Vibrato kBreath{.rate = 5.2, .depth = 0.09};
  Mono note = sine({hertz}, length, kBreath);
  addTo(note, sine({hertz * 2}, length, kBreath), 0.16);
  addTo(note, sine({hertz * 3}, length, kBreath), 0.07);
  addTo(note, hiss({hertz * 2}, 6, length), 0.05);
  return fade(std::move(note), 35ms, length / 2);
}

// A tongue of steel over a hollow box. Its second mode lies far above the note and out of tune with it, and dies at
// once: that is its twang.
Mono kalimba(double hertz, Seconds length) {
  Mono note = struck(hertz, length, 0.8ms, {{1, 0.75}, {1.002, 0.1}, {6.27, 0.5, 0.2}, {17.55, 0.1, 0.04}});
  addTo(note, knock(std::min(hertz * 3, 2500.0), 10ms), 0.15);
  return note;
}

// A bowl of steel hammered into shape, so that its octave and twelfth ring nearly as brightly as the note itself.
Mono steelPan(double hertz, Seconds length) {
  return struck(hertz, length, 6ms, {{1, 0.55}, {1.003, 0.12}, {2, 0.3, 0.6}, {3, 0.15, 0.35}, {4.01, 0.05, 0.2}});
}

Mono handDrum(double hertz, Seconds length) {
  Mono note = struck(hertz, length, 1ms, {{1, 0.65}, {1.59, 0.25, 0.5}, {2.14, 0.18, 0.35}, {2.65, 0.1, 0.25}});
  addTo(note, knock(hertz * 6, 35ms), 0.35);
  return note;
}

Mono shaker(double hertz, Seconds length) {
  return strike(hiss({hertz}, 2, length), length / 5);
}

Mono bubble(double hertz, Seconds length) {
  return strike(sine({hertz, hertz * 2.4}, length), 2ms);
}

Mono thump(double hertz, Seconds length) {
  Mono note = strike(sine({hertz * 1.5, hertz * 0.5}, length), 3ms);
  addTo(note, strike(sine({hertz * 3.2, hertz * 1.4}, length / 2), 2ms), 0.4);
  addTo(note, strike(hiss({hertz * 5, hertz * 1.5}, 0.8, length), 3ms), 0.5);
  return note;
}

Mono wash(Glide centre, Seconds length) {
  return fade(hiss(centre, 2.5, length), length * 0.4, length * 0.6);
}

Mono chirp(Glide pitch, Seconds length) {
  constexpr Vibrato kGargle{.rate = 28, .depth = 0.7};
  Mono note = sine(pitch, length, kGargle);
  addTo(note, sine({pitch.from * 2, pitch.to * 2}, length, kGargle), 0.25);
  addTo(note, sine({pitch.from * 3, pitch.to * 3}, length, kGargle), 0.06);
  return fade(std::move(note), 12ms, length / 2);
}

}  // namespace sound
