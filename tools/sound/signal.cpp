/*
 * Makes and shapes raw sound as vectors of samples. Sines and noise are the sources, filters and
 * fades take a signal by value and return the changed one, and Stereo mixes the results into two
 * channels. Glides are spread over the length of the signal they act on, so cutting or padding a
 * signal beforehand changes the slide.
 */
#include "sound/signal.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

using namespace std::chrono_literals;

// The sharpest setting that leaves no peak at the cutoff.
constexpr double kFlatQ = std::numbers::sqrt2 / 2;

double frequencyAt(Glide glide, std::size_t index, std::size_t count) {
  // Equal ratios per sample, so both ends must be above zero. From 440 to 1175, halfway is about
  // 719, not 808.
  return glide.from * std::pow(glide.to / glide.from, static_cast<double>(index) / count);
}

double smoothStep(double x) {
  return x * x * (3 - 2 * x);
}

struct Bands {
  double low;
  double band;
  double high;
};

// A state-variable filter, which stays stable while its frequency moves.
Mono filter(Mono signal, Glide frequency, double q, double Bands::*output) {
  double g = 0;
  double bandState = 0;
  double lowState = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // A fixed frequency needs the costly tangent just once. It must stay below half the sample
    // rate, where the tangent runs off to infinity.
    if (i == 0 || frequency.from != frequency.to) {
      g = std::tan(std::numbers::pi * frequencyAt(frequency, i, signal.size()) / kSampleRate);
    }
    const double high = (signal[i] - (g + 1 / q) * bandState - lowState) / (1 + g * (g + 1 / q));
    const double band = g * high + bandState;
    const double low = g * band + lowState;
    bandState = g * high + band;
    lowState = g * band + low;
    signal[i] = Bands{low, band, high}.*output;
  }
  return signal;
}

}  // namespace

std::size_t samplesIn(Seconds length) {
  return std::lround(length.count() * kSampleRate);
}

double gainOf(double decibels) {
  return std::pow(10, decibels / 20);
}

double Chance::between(double low, double high) {
  return std::lerp(low, high, static_cast<double>(engine_()) / std::mt19937::max());
}

Mono sine(Glide pitch, Seconds length, Vibrato vibrato) {
  Mono signal(samplesIn(length));
  double phase = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] = std::sin(phase);
    const double sway = vibrato.depth * std::sin(kTau * vibrato.rate * i / kSampleRate);
    // Adding up the phase keeps the wave unbroken while its frequency moves.
    phase += kTau * frequencyAt(pitch, i, signal.size()) * std::exp2(sway / 12) / kSampleRate;
  }
  return signal;
}

Mono noise(Seconds length, unsigned seed) {
  Chance chance(seed);
  Mono signal(samplesIn(length));
  std::ranges::generate(signal, [&chance] { return chance.between(-1, 1); });
  return signal;
}

Mono lowPass(Mono signal, Glide cutoff) {
  return filter(std::move(signal), cutoff, kFlatQ, &Bands::low);
}

Mono highPass(Mono signal, Glide cutoff) {
  return filter(std::move(signal), cutoff, kFlatQ, &Bands::high);
}

Mono bandPass(Mono signal, Glide centre, double q) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The band passes noise power in proportion to q times the centre, so this divides it out: a
    // centre twice as high gets 0.71 of the gain.
    signal[i] *= std::sqrt(kSampleRate / (kTau * q * frequencyAt(centre, i, signal.size())));
  }
  return filter(std::move(signal), centre, q, &Bands::band);
}

Mono fade(Mono signal, Seconds in, Seconds out) {
  const std::size_t rise = std::min(samplesIn(in), signal.size());
  const std::size_t fall = std::min(samplesIn(out), signal.size());
  // A zero `in` skips the loop and with it the division by zero.
  for (std::size_t i = 0; i < rise; ++i) signal[i] *= smoothStep(static_cast<double>(i) / rise);
  for (std::size_t i = 0; i < fall; ++i) signal[signal.size() - 1 - i] *= smoothStep(static_cast<double>(i) / fall);
  return signal;
}

Mono strike(Mono signal, Seconds attack) {
  // Spreads a fall of 45 dB over any length, down to about 0.0056; the closing fade takes the rest
  // to zero.
  const double step = gainOf(-45.0 / signal.size());
  double gain = 1;
  for (float& sample : signal) {
    sample *= gain;
    gain *= step;
  }
  return fade(std::move(signal), attack, 5ms);
}

void addTo(Mono& target, const Mono& signal, double gain, std::size_t offset) {
  target.resize(std::max(target.size(), offset + signal.size()));
  for (std::size_t i = 0; i < signal.size(); ++i) target[offset + i] += static_cast<float>(gain) * signal[i];
}

void Stereo::add(Seconds at, const Mono& signal, Place place) {
  // Keeps the power even across the field: at pan 0 both sides get 0.71, at -1 the left gets
  // everything.
  const double angle = (place.pan + 1) * std::numbers::pi / 4;
  addTo(left, signal, place.gain * std::cos(angle), samplesIn(at));
  addTo(right, signal, place.gain * std::sin(angle), samplesIn(at));
}

void Stereo::add(const Stereo& other, double gain) {
  addTo(left, other.left, gain);
  addTo(right, other.right, gain);
}

}  // namespace sound
