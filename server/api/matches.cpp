/*
 * Carries a match from its deal to its end: each handler loads the match with the caller's seat in
 * `mine` and the other player's in `theirs`, checks that the request fits its state, then changes
 * and saves it. While a match runs, its status is the number of rounds that both have finished,
 * and `finish` replaces that with how it ended. Credits to the caller gather in `call.user` until
 * `saveAndAnnounce` writes them, while the opponent is loaded and saved within `finish`.
 */
#include "server/api/matches.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/api/achievements.h"
#include "server/api/leaderboards.h"
#include "server/api/records.h"
#include "server/api/round_report.h"

namespace server::matches {
namespace {

using leaderboards::Board;

// Wins in a row. A tie or a loss starts the count again from 0.
constexpr std::int64_t kUnbeatableStreak = 10;
// A lead of exactly 15000 points is not enough, since the total must exceed it.
constexpr std::int64_t kAnotherLeagueMargin = 15000;

// The current game goes along with the refusal, so that the client can catch up. Once the match is
// over, `why` is ignored.
[[noreturn]] void refuseOutOfSync(const Call& call, const Match& match, std::string_view why) {
  refuse(match.isOver() ? "This game has already ended." : why,
         {{"out_of_sync", true}, {"game", gameJson(call.db, match)}});
}

void spendLife(Call& call) {
  if (call.user.inventory.lives == 0) {
    base::Json stock = stockJson(call.user);
    stock["no_lives"] = true;
    refuse("You are out of lives! Claim your daily free lives, or buy more with Brambits.", stock);
  }
  --call.user.inventory.lives;
  saveUser(call.db, call.user);
}

// Reads `match.winner`, so it must be set first. A resignation changes the streaks of both
// players, but stops before the margin and the weekly board, which count only matches played to
// the end.
void creditOutcome(Context& context, const Match& match, const Seat& seat, const Seat& rival, User& player) {
  player.winStreak = match.winner == seat.side ? player.winStreak + 1 : 0;
  if (player.winStreak >= kUnbeatableStreak) player.achievements.emplace(achievements::kUnbeatable);
  if (match.status != kPlayedOut) return;
  if (seat.total() - rival.total() > kAnotherLeagueMargin) player.achievements.emplace(achievements::kAnotherLeague);
  leaderboards::post(context, Board::Game, player.id, seat.total());
}

// The caller saves the match and the user.
void finish(Call& call, Match& match, std::int64_t status, std::int64_t winner) {
  match.status = status;
  match.winner = winner;
  // A player may resign while the opponent is in the middle of a round, so both are cleared.
  match.mine.playing = match.theirs.playing = 0;
  User opponent = findUser(call.db, match.theirs.userId).value();
  creditOutcome(call, match, match.theirs, match.mine, opponent);
  creditOutcome(call, match, match.mine, match.theirs, call.user);
  saveUser(call.db, opponent);
}

std::int64_t leaderOf(const Match& match) {
  if (match.mine.total() == match.theirs.total()) return kTie;
  return match.mine.total() > match.theirs.total() ? match.mine.side : match.theirs.side;
}

// For the opponent of the player who has just made the move.
std::string newsOf(const Match& match) {
  const std::string& name = match.mine.name;
  // Tested before the winner, so that a resignation gets its own words.
  if (match.status == kResigned) return fmt::format("{} resigned. You won!", name);
  if (!match.isOver()) return fmt::format("{} played round {}. Your turn!", name, match.mine.rounds.size());
  if (match.winner == kTie) return fmt::format("Your game with {} ended in a tie.", name);
  return fmt::format("You {} against {}.", match.winner == match.theirs.side ? "won" : "lost", name);
}

// Comes last in a move: it writes whatever was credited to `call.user`, and the news depends on
// the final status and winner.
void saveAndAnnounce(Call& call, Match& match) {
  match.updated = call.now;
  saveMove(call.db, match);
  saveUser(call.db, call.user);
  call.alert({.userId = match.theirs.userId, .message = newsOf(match), .gameId = match.id});
}

void creditRound(Call& call, const RoundReport& report) {
  Inventory& stock = call.user.inventory;
  stock.brambits += report.change.brambits;
  for (const Item& item : kItems) {
    // The change is zero or negative, as items are used up. With 2 in stock and 3 reported as
    // used, the count stops at 0 instead of -1.
    stock.*item.count = std::max<std::int64_t>(0, stock.*item.count + report.change.*item.count);
  }
  achievements::addReported(call.user, call.text("achievements"));
  // A tenth of the result, rounded to the nearest: 1234 gives 123 and 1235 gives 124.
  leaderboards::gainExperience(call, call.user, (report.result + 5) / 10);
  leaderboards::post(call, Board::Round, call.user.id, report.result);
}

void playRound(Call& call, Match& match, const RoundReport& report) {
  // Must precede `creditRound`, because it records the experience from before this round's gain.
  addRound(call.db, match, {.data = report.data, .result = report.result, .experienceBefore = call.user.experience});
  creditRound(call, report);
  match.mine.playing = 0;
  // With 3 rounds played here and 2 by the opponent, the status is 2: round 3 still waits for the
  // other.
  match.status = std::min(std::ssize(match.mine.rounds), std::ssize(match.theirs.rounds));
  if (match.status == kRounds) finish(call, match, kPlayedOut, leaderOf(match));
  saveAndAnnounce(call, match);
}

}  // namespace

Outcome startRound(Call& call) {
  Match match = ownMatch(call, call.pathId);
  const std::int64_t round = call.number("round", 1, kPlayedOut + 1);
  if (match.mine.playing) refuseOutOfSync(call, match, "You have already started this round.");
  // Only the round after the last one that both finished can start, and only if the caller has not
  // played it. At status 2, a caller with 3 rounds is refused round 3 and round 4 alike.
  if (match.isOver() || round != match.status + 1 || round <= std::ssize(match.mine.rounds)) {
    refuseOutOfSync(call, match, "This game has moved on. Here is where it stands.");
  }
  // Spent after the checks, so a refused start costs no life.
  if (!call.user.premium) spendLife(call);
  match.mine.playing = round;
  match.updated = call.now;
  saveMove(call.db, match);
  call.publish({.userId = match.theirs.userId,
                .type = Notice::Type::RoundStarted,
                .message = fmt::format("{} started round {}.", call.user.name, round),
                .gameId = match.id});
  return reply(stockJson(call.user));
}

Outcome postTurn(Call& call) {
  Match match = ownMatch(call, call.pathId);
  const std::int64_t round = call.number("round", 1, kPlayedOut + 1);
  const RoundReport report = readRoundReport(call);
  // A round that is already stored is not played or credited again, so a client that missed the
  // reply can post it once more and get the current state.
  if (round > std::ssize(match.mine.rounds)) {
    // `playing` is 0 when no round is started, which no valid round number equals.
    if (round != match.mine.playing) refuseOutOfSync(call, match, "This round has not been started.");
    playRound(call, match, report);
  }
  base::Json body;
  body["game"] = gameJson(call.db, match);
  body["inventory"] = inventoryJson(call.user.inventory);
  // Taken from the stored round, so a repeated post gets the same figure as the first.
  body["experience"] = match.mine.rounds.at(round - 1).experienceBefore;
  leaderboards::addTo(body, call);
  return reply(body);
}

Outcome resign(Call& call) {
  Match match = ownMatch(call, call.pathId);
  if (match.isOver()) refuseOutOfSync(call, match, {});
  finish(call, match, kResigned, match.theirs.side);
  saveAndAnnounce(call, match);
  return reply({{"game", gameJson(call.db, match)}});
}

Outcome remove(Call& call) {
  const Match match = ownMatch(call, call.pathId);
  if (!match.isOver()) refuse("Only a finished game can be deleted.");
  hideMatch(call.db, match);
  return emptyReply();
}

std::string begin(Call& call, const User& other) {
  const auto id = addMatch(call.db, {other.id, call.user.id}, dealCards(call.services.dealer), call.now);
  const auto readyWith = [](const User& opponent) { return fmt::format("Your game with {} is ready!", opponent.name); };
  call.alert({.userId = other.id, .type = Notice::Type::Notify, .message = readyWith(call.user), .gameId = id});
  return readyWith(other);
}

Match ownMatch(const Call& call, std::string_view id) {
  // Text that is not a number is looked up as 0.
  auto match = findMatch(call.db, base::parseInteger(id).value_or(0), call.user.id);
  if (!match) refuse("That game does not exist.");
  return std::move(*match);
}

}  // namespace server::matches
