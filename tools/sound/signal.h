#pragma once

#include <chrono>
#include <numbers>
#include <random>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

using Seconds = std::chrono::duration<double>;
using Mono = std::vector<float>;

std::size_t samplesIn(Seconds length);
double gainOf(double decibels);

// Gives the same numbers with every standard library, which the standard distributions do not.
class Chance {
 public:
  explicit Chance(unsigned seed) : engine_(seed) {}

  double between(double low, double high);

 private:
  std::mt19937 engine_;
};

// A frequency in hertz that slides evenly in pitch over the length of a signal.
struct Glide {
  double from;
  double to = from;
};

// A sine wave that sways `depth` semitones either way, `rate` times a second.
struct Vibrato {
  double rate = 0;
  double depth = 0;
};

Mono sine(Glide pitch, Seconds length, Vibrato vibrato = {});
Mono noise(Seconds length, unsigned seed);

Mono lowPass(Mono signal, Glide cutoff);
Mono highPass(Mono signal, Glide cutoff);
// Keeps the power of noise about the same whatever the centre and the sharpness `q`.
Mono bandPass(Mono signal, Glide centre, double q);

// Rises from silence over `in` and sinks to silence over the last `out`.
Mono fade(Mono signal, Seconds in, Seconds out);
// Rises over `attack`, then dies away as a struck thing does, to silence at the end.
Mono strike(Mono signal, Seconds attack);

void addTo(Mono& target, const Mono& signal, double gain = 1, std::size_t offset = 0);

struct Stereo {
  struct Place {
    double gain = 1;
    // -1 is left, 1 is right.
    double pan = 0;
  };

  // Both grow the signal as needed.
  void add(Seconds at, const Mono& signal, Place place);
  void add(const Stereo& other, double gain);

  std::size_t size() const { return left.size(); }

  Mono left;
  Mono right;
};

}  // namespace sound
