#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "core/records.h"

// What the match screen says of a match. Rounds are counted from 1.
namespace screens {

enum class Side { Player, Opponent };

// One player's half of a round's row.
struct RoundColumn {
  enum class State { Blank, NotStarted, Playing, Concealed, Played };

  State state = State::Blank;
  // With Played.
  core::RoundResult round;
};

struct RoundStanding {
  enum class Shows { Nothing, StartButton, PlayButton, Columns };

  Shows shows = Shows::Nothing;
  // With PlayButton.
  std::string_view playLine;
  RoundColumn player;
  RoundColumn opponent;
};

// The opponent's result is withheld until the player has one too. An ended match has no rows.
RoundStanding standingOf(const core::GameRecord& game, int round);

// Nobody for a draw.
std::optional<Side> winnerOf(const core::RoundResult& player, const core::RoundResult& opponent);

enum class Outcome { None, Won, Tied, Resigned };

// The badge on that side's panel.
Outcome outcomeOf(const core::GameRecord& game, const std::string& userId, Side side);

// The match with a zero result for every round that was never played.
core::GameRecord withAllRounds(core::GameRecord game);

// The score in that side's box, which counts only what the screen shows.
int totalOf(const core::GameRecord& game, Side side);

// All five values added up. A time that is not minutes and seconds counts as none.
core::RoundResult sumOf(const std::vector<core::RoundResult>& rounds);

}  // namespace screens
