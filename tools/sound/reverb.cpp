#include "sound/reverb.h"

#include <array>
#include <cmath>

namespace sound {
namespace {

// In samples; primes, so that the echoes never line up into a ringing note.
constexpr std::array<std::size_t, 8> kWalls = {887, 1061, 1277, 1499, 1777, 2053, 2411, 2789};
constexpr std::array<std::size_t, 3> kLeftDiffusers = {113, 241, 379};
constexpr std::array<std::size_t, 3> kRightDiffusers = {131, 223, 401};
constexpr float kBrightness = 0.55F;
constexpr double kLowestEcho = 180;

// The way to a wall and back, which takes time and loses the highs first.
class Path {
 public:
  Path(std::size_t delay, Seconds decay) : line_(delay), gain_(gainOf(-60.0 * delay / samplesIn(decay))) {}

  float receive() {
    dulled_ += kBrightness * (line_[position_] - dulled_);
    return gain_ * dulled_;
  }

  void send(float sample) {
    line_[position_] = sample;
    if (++position_ == line_.size()) position_ = 0;
  }

 private:
  Mono line_;
  float gain_;
  std::size_t position_ = 0;
  float dulled_ = 0;
};

// Smears sharp attacks with all-pass filters, so that their echoes do not flutter.
Mono diffuse(Mono signal, std::size_t length, const std::array<std::size_t, 3>& delays) {
  constexpr float kFeedback = 0.6F;
  signal.resize(length);
  for (const std::size_t delay : delays) {
    Mono line(delay + length);
    for (std::size_t i = 0; i < length; ++i) {
      line[i + delay] = signal[i] + kFeedback * line[i];
      signal[i] = line[i] - kFeedback * line[i + delay];
    }
  }
  return highPass(std::move(signal), {kLowestEcho});
}

// A Hadamard matrix: every path feeds every other, and no energy is gained or lost.
void scatter(std::array<float, kWalls.size()>& echoes) {
  for (std::size_t span = 1; span < echoes.size(); span *= 2) {
    for (std::size_t i = 0; i < echoes.size(); ++i) {
      if (i & span) continue;
      const float a = echoes[i] / std::numbers::sqrt2_v<float>;
      const float b = echoes[i + span] / std::numbers::sqrt2_v<float>;
      echoes[i] = a + b;
      echoes[i + span] = a - b;
    }
  }
}

}  // namespace

Stereo reverb(const Stereo& signal, Seconds decay) {
  const std::size_t length = signal.size() + samplesIn(decay);
  Stereo hall{diffuse(signal.left, length, kLeftDiffusers), diffuse(signal.right, length, kRightDiffusers)};
  std::vector<Path> paths;
  for (const std::size_t delay : kWalls) paths.emplace_back(delay, decay);

  std::array<float, kWalls.size()> echoes{};
  for (std::size_t i = 0; i < length; ++i) {
    for (std::size_t n = 0; n < paths.size(); ++n) echoes[n] = paths[n].receive();
    scatter(echoes);
    for (std::size_t n = 0; n < paths.size(); ++n) {
      paths[n].send(echoes[n] + (n % 2 == 0 ? hall.left : hall.right)[i] / 2);
    }
    hall.left[i] = echoes[2];
    hall.right[i] = echoes[5];
  }
  return hall;
}

}  // namespace sound
