/*
 * Turns one 64-bit state into repeatable draws: next() moves the state on, and the ranges are cut
 * from its result.
 */
#include "platform/random.h"

namespace platform {

// Starting again from the salt makes the result independent of earlier draws.
void Random::seed(std::uint64_t value) {
  state_ = salt_;
  state_ = next() ^ value;
}

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

int Random::between(int low, int high) {
  // Taken from 64 bits, the remainder's bias is far too small ever to be seen.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  // From 1 to 9 the count is 9 and the remainder 0 to 8. `high` must not be below `low`.
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

std::chrono::milliseconds Random::between(std::chrono::milliseconds low, std::chrono::milliseconds high) {
  return std::chrono::milliseconds(between(static_cast<int>(low.count()), static_cast<int>(high.count())));
}

float Random::uniform(float low, float high) {
  // The top 24 bits fit a float exactly and give a share from 0 to just under 1.
  return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24F;
}

}  // namespace platform
