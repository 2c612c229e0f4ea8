/*
 * Builds the JSON of one match from an id, a move count and a date, so that benchmarks can fill a
 * games list or change a match in it.
 */
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "platform/clock.h"

namespace bench {

// A match as the server sends it: in its second round, with the user to play.
inline base::Json storedMatch(std::int64_t id, int moves, Timestamp updated) {
  // Dumped to text, because the lists of rounds below hold strings of JSON and not objects.
  const std::string round =
      base::Json{{"result", 1000 + moves}, {"chains", 3}, {"removed", 48}, {"time_used", "1:12"}}.dump();
  base::Json tiles = base::Json::array();
  for (int tile = 0; tile < 3 * 64; ++tile) {
    // Everything counts from 1: tile 130 is in round 3 at position 3, with symbol 3 and color 1.
    tiles.push_back(
        {{"round", tile / 64 + 1}, {"position", tile % 64 + 1}, {"symbol", tile % 4 + 1}, {"color", tile / 4 % 4 + 1}});
  }
  return {{"id", std::to_string(id)},
          {"updated", platform::toEpoch(updated)},
          {"status", 1},
          {"moves", moves},
          {"my_rounds", base::Json::array({round})},
          {"opponent_rounds", base::Json::array({round})},
          {"opponent_id", "u" + std::to_string(id)},
          {"opponent_name", "Opponent " + std::to_string(id)},
          {"tiles", tiles}};
}

}  // namespace bench
