#pragma once

#include <cstdint>
#include <string>

#include "server/api/call.h"

namespace server {

// What a client says of the round that it has played.
struct RoundReport {
  std::string data;
  std::int64_t result = 0;
  // The Brambits earned and, below 0, the tools used.
  Inventory change{.lives = 0, .brambits = 0, .bombs = 0, .shuffles = 0, .swaps = 0, .rows = 0, .times = 0};
};

// Refuses the request when it holds what no round allows.
RoundReport readRoundReport(const Call& call);

}  // namespace server
