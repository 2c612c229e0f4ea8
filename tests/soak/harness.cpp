/*
 * Runs the callback for consecutive seeds with one shared tally, sends progress and failures to
 * stderr and the summary to stdout, and returns 0 if all passed, 1 if some failed and 2 for bad
 * arguments.
 */
#include "soak/harness.h"

#include <cstdio>
#include <vector>

#include <fmt/ranges.h>

#include "base/text.h"

namespace soak {

int runSeeds(int argc, char** argv, const std::function<void(std::uint64_t, Tally&)>& run) {
  // Text that is no number becomes 0, which the check below refuses along with real zeros and
  // negatives.
  const std::int64_t count = argc > 1 ? base::parseInteger(argv[1]).value_or(0) : 100;
  const std::int64_t first = argc > 2 ? base::parseInteger(argv[2]).value_or(0) : 1;
  if (argc > 3 || count < 1 || first < 1) {
    fmt::print(stderr, "usage: {} [COUNT [FIRST_SEED]]\n", argv[0]);
    return 2;
  }

  Tally tally;
  std::vector<std::int64_t> failed;
  for (std::int64_t seed = first; seed < first + count; ++seed) {
    fmt::print(stderr, "seed {}\n", seed);
    try {
      run(seed, tally);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "seed {} FAILED: {}\n", seed, failure.what());
      failed.push_back(seed);
    }
  }
  for (const auto& [what, times] : tally) fmt::print("{:>9} {}\n", times, what);
  fmt::print("{} of {} seeds passed\n", count - std::ssize(failed), count);
  if (!failed.empty()) fmt::print("failed: {}\n", fmt::join(failed, " "));
  return failed.empty() ? 0 : 1;
}

}  // namespace soak
