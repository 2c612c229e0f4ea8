#include "sound/mastering.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

using namespace std::chrono_literals;

constexpr double kCeiling = -3;
constexpr double kDiedAway = -48;
constexpr double kLowestAudible = 35;
// The ear, and a phone's speaker even more, makes little of what lies below.
constexpr double kLowestLoud = 120;

template <class Function>
Stereo eachChannel(Stereo sound, Function change) {
  return {change(std::move(sound.left)), change(std::move(sound.right))};
}

float heightAt(const Stereo& sound, std::size_t index) {
  return std::max(std::abs(sound.left[index]), std::abs(sound.right[index]));
}

float peakOf(const Stereo& sound) {
  float peak = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) peak = std::max(peak, heightAt(sound, i));
  return peak;
}

double loudestLevelOf(const Stereo& sound) {
  const Stereo heard = eachChannel(sound, [](Mono channel) { return highPass(std::move(channel), {kLowestLoud}); });
  const auto power = [&heard](std::size_t i) { return (std::pow(heard.left[i], 2) + std::pow(heard.right[i], 2)) / 2; };
  const std::size_t window = samplesIn(100ms);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

Stereo levelled(const Stereo& sound, double loudness) {
  Stereo result;
  result.add(sound, std::min(gainOf(loudness) / loudestLevelOf(sound), gainOf(kCeiling) / peakOf(sound)));
  return result;
}

Mono withoutRumble(Mono channel) {
  channel.resize(channel.size() + samplesIn(100ms));
  return highPass(std::move(channel), {kLowestAudible});
}

Mono folded(const Mono& channel, std::size_t period) {
  Mono loop(period);
  for (std::size_t i = 0; i < channel.size(); ++i) loop[i % period] += channel[i];
  return loop;
}

// A loop is started from silence, so it begins where the wave is nearest to zero just before its first beat: as late as
// it can, and earlier only where the wave is much nearer to zero, as it has to be in a loop that never falls silent.
std::size_t quietStartOf(const Stereo& loop) {
  std::size_t start = loop.size() - 1;
  for (std::size_t i = start; i-- > loop.size() - samplesIn(100ms);) {
    if (heightAt(loop, i) < heightAt(loop, start) / 2) start = i;
  }
  return start;
}

}  // namespace

Stereo masterShot(Stereo sound, double loudness) {
  sound = eachChannel(std::move(sound), withoutRumble);
  const double floor = peakOf(sound) * gainOf(kDiedAway);
  std::size_t length = sound.size();
  while (heightAt(sound, length - 1) < floor) --length;
  const auto cut = [length](Mono channel) {
    channel.resize(length);
    return fade(std::move(channel), 0ms, 15ms);
  };
  return levelled(eachChannel(std::move(sound), cut), loudness);
}

Stereo masterLoop(Stereo sound, Seconds period, double loudness) {
  Stereo loop = eachChannel(std::move(sound), [period](Mono channel) {
    return folded(withoutRumble(std::move(channel)), samplesIn(period));
  });
  const std::size_t start = quietStartOf(loop);
  for (Mono* channel : {&loop.left, &loop.right}) {
    std::rotate(channel->begin(), channel->begin() + start, channel->end());
  }
  return levelled(loop, loudness);
}

}  // namespace sound
