#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/api/call.h"

namespace server {

// What a client says of the round that it has played.
struct RoundReport {
  std::string data;
  std::int64_t result = 0;
  // The Brambits earned and, below 0, the tools used.
  Inventory change;
};

// The figures of a round that hold one another in check.
struct RoundFigures {
  std::int64_t result = 0;
  std::int64_t connections = 0;
  std::int64_t removed = 0;
  std::int64_t brambitsEarned = 0;
  std::int64_t bombs = 0;
};

// Whether some round, however it was dealt and played, ends with these figures.
bool isPossible(const RoundFigures& round);

// Refuses the request when it holds what no round allows. `data` is the round's result and `usage` its use of the
// toolbox, both as JSON; a round that was ended unplayed has no usage.
RoundReport readRoundReport(const std::string& data, const std::optional<std::string>& usage);
RoundReport readRoundReport(const Call& call);

}  // namespace server
