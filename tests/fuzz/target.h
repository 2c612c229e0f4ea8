#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The steps that came to nothing, such as a refused request or a tap on a button that is not there. They are no fault,
// but a seed that has one has gone stale.
using Misses = std::vector<std::string>;

// Each fuzzer defines this. A fault throws or trips a sanitizer.
Misses play(std::string_view input);

inline void require(bool holds, std::string_view rule) {
  if (!holds) throw std::logic_error("broken rule: " + std::string(rule));
}

}  // namespace fuzz
