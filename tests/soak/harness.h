#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/random.h"

// Programs that try the game at random, for as long as one likes. docs/testing.md tells how to run them.
namespace soak {

using platform::Duration;
using namespace std::chrono_literals;

// How often each thing has happened, to show what the runs have reached.
using Tally = std::map<std::string, std::int64_t>;

// The whole `main` of "PROGRAM [COUNT [FIRST_SEED]]". A seed is printed before its run, so after a crash the last one
// printed is the one to repeat. A run that throws has failed, and the others still follow.
int runSeeds(int argc, char** argv, const std::function<void(std::uint64_t seed, Tally&)>& run);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> why, Args&&... args) {
  throw std::logic_error(fmt::format(why, std::forward<Args>(args)...));
}

template <class... Args>
void require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!holds) fail(otherwise, std::forward<Args>(args)...);
}

class Dice : public platform::Random {
 public:
  // Its draws differ from those of a device with the same seed.
  explicit Dice(std::uint64_t seed) : Random(~seed) {}

  bool oneIn(int count) { return between(1, count) == 1; }

  // Whether something that happens about every `time` happens in this `step`.
  bool aboutEvery(Duration time, Duration step) { return oneIn(static_cast<int>(time / step) + 1); }

  template <class List>
  auto anyOf(const List& list) {
    return list[between(0, static_cast<int>(std::size(list)) - 1)];
  }
};

}  // namespace soak
