/*
 * Works out what the match screen says from a match record, without touching nodes or services.
 * standingOf() picks the content of a round's row, outcomeOf() the badge, and totalOf() and
 * sumOf() the added values. Rounds count from 1 while the result lists count from 0, so round n is
 * found at n - 1, after hasResult() has confirmed that it is there.
 */
#include "screens/match/standings.h"

#include <algorithm>
#include <limits>
#include <span>

#include "base/text.h"
#include "core/utils.h"

namespace screens {
namespace {

using State = RoundColumn::State;
using Shows = RoundStanding::Shows;

// Results are stored in order of play, so the length tells: with two results, rounds 1 and 2 have
// one and round 3 has not. A round below 1 must not be passed.
bool hasResult(const std::vector<core::RoundResult>& rounds, int round) {
  return round <= std::ssize(rounds);
}

// Returns views of literals, which stay valid however long the row keeps them.
std::string_view playLineOf(const core::GameRecord& game, int round) {
  if (hasResult(game.opponent_rounds, round)) return "Opponent has played";
  return game.opponent_playing == round ? "Opponent is playing NOW!" : "You. Are. First.";
}

RoundColumn opponentColumnOf(const core::GameRecord& game, int round) {
  if (hasResult(game.opponent_rounds, round)) {
    // Passes on the state without the result, so the row cannot give it away.
    if (!hasResult(game.my_rounds, round)) return {State::Concealed};
    return {State::Played, game.opponent_rounds[round - 1]};
  }
  if (game.opponent_playing == round) return {State::Playing};
  // Reached without a result for this round. With 0 the opponent is in no round and has yet to
  // start this one; any other number means a different round, and the column stays blank.
  return {game.opponent_playing == 0 ? State::NotStarted : State::Blank};
}

// The other player's client chose these numbers, so they may be anything.
int clamped(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int sum(std::span<const core::RoundResult> rounds, int core::RoundResult::*value) {
  // Adds in 64 bits and narrows at the end, so large results cannot wrap: twice 2,000,000,000
  // comes out as 2,147,483,647.
  std::int64_t total = 0;
  for (const core::RoundResult& round : rounds) total += round.*value;
  return clamped(total);
}

std::chrono::seconds timeUsedIn(const core::RoundResult& round) {
  const auto pieces = core::Utils::Explode(":", round.time_used);
  // "2:05" gives 125 seconds. "1:02:05" has three pieces and counts as zero, as does a piece that
  // is not a number.
  if (!pieces || pieces->size() != 2) return {};
  const auto minutes = base::parseInteger(pieces->front());
  const auto seconds = base::parseInteger(pieces->back());
  if (!minutes || !seconds) return {};
  return std::chrono::minutes(clamped(*minutes)) + std::chrono::seconds(clamped(*seconds));
}

}  // namespace

RoundStanding standingOf(const core::GameRecord& game, int round) {
  // Rounds beyond the one to play stay empty. With round 2 next, one result each and nobody
  // playing, row 1 shows columns, row 2 a button and row 3 nothing.
  if (game.hasEnded() || round > game.roundToPlay()) return {};
  const RoundColumn opponent = opponentColumnOf(game, round);
  if (hasResult(game.my_rounds, round)) {
    return {.shows = Shows::Columns, .player = {State::Played, game.my_rounds[round - 1]}, .opponent = opponent};
  }
  if (game.me_playing == round) return {.shows = Shows::Columns, .player = {State::Playing}, .opponent = opponent};
  // The player is busy with another round, so this one offers no button.
  if (game.me_playing != 0) return {};
  if (game.status == 0) return {.shows = Shows::StartButton};
  return {.shows = Shows::PlayButton, .playLine = playLineOf(game, round)};
}

std::optional<Side> winnerOf(const core::RoundResult& player, const core::RoundResult& opponent) {
  if (player.result == opponent.result) return std::nullopt;
  return player.result > opponent.result ? Side::Player : Side::Opponent;
}

Outcome outcomeOf(const core::GameRecord& game, const std::string& userId, Side side) {
  if (!game.finished) return Outcome::None;
  if (game.winner == core::GameRecord::kTie) return Outcome::Tied;
  const bool isPlayer = side == Side::Player;
  if (game.winner == (isPlayer ? userId : game.opponent_id)) return Outcome::Won;
  const bool hasLost = game.winner == (isPlayer ? game.opponent_id : userId);
  // The loser's side gets a badge just for resigning; a loss on points leaves it bare.
  return hasLost && game.status == core::GameRecord::kResigned ? Outcome::Resigned : Outcome::None;
}

core::GameRecord withAllRounds(core::GameRecord game) {
  // Also cuts off results beyond the last round, so both lists end up equally long.
  game.my_rounds.resize(core::GameRecord::kRounds);
  game.opponent_rounds.resize(core::GameRecord::kRounds);
  return game;
}

int totalOf(const core::GameRecord& game, Side side) {
  const std::span rounds = side == Side::Player ? game.my_rounds : game.opponent_rounds;
  constexpr std::size_t kAll = core::GameRecord::kRounds;
  // While the match runs, both sides count as many rounds as the player has results. If the
  // opponent has played two and the player one, the opponent's total covers one, or it would
  // betray the concealed result. The list's own size keeps first() within bounds.
  const std::size_t shown = std::min({rounds.size(), kAll, game.hasEnded() ? kAll : game.my_rounds.size()});
  return sum(rounds.first(shown), &core::RoundResult::result);
}

core::RoundResult sumOf(const std::vector<core::RoundResult>& rounds) {
  std::chrono::seconds time{};
  // Times are added as seconds and formatted once at the end, so "1:40" and "0:30" make 130
  // seconds and the minute carries over.
  for (const core::RoundResult& round : rounds) time += timeUsedIn(round);
  return {.result = sum(rounds, &core::RoundResult::result),
          .chains = sum(rounds, &core::RoundResult::chains),
          .connections = sum(rounds, &core::RoundResult::connections),
          .removed = sum(rounds, &core::RoundResult::removed),
          .time_used = core::formatPlayTime(time)};
}

}  // namespace screens
