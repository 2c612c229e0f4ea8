#pragma once

#include <chrono>
#include <cstdint>
#include <utility>

namespace platform {

// Chance for play and for looks, never for secrets. A seed gives the same draws on every machine.
class Random {
 public:
  // The salt is mixed into every seed, so that tests whose clocks agree can still deal different boards.
  explicit Random(std::uint64_t salt = 0) : salt_(salt), state_(salt) {}

  void seed(std::uint64_t value);

  // Both ends are included.
  int between(int low, int high);
  std::chrono::milliseconds between(std::chrono::milliseconds low, std::chrono::milliseconds high);

  float uniform(float low, float high);

  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
  }

 private:
  std::uint64_t next();

  std::uint64_t salt_;
  std::uint64_t state_;
};

}  // namespace platform
