#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/data/database.h"

namespace server {

inline constexpr int kRounds = 3;
inline constexpr int kDeckSize = 64;

// Below these, a match's status counts the rounds that both have played.
inline constexpr std::int64_t kResigned = 4;
inline constexpr std::int64_t kPlayedOut = 5;

// In place of the winner's side.
inline constexpr std::int64_t kTie = 2;

struct Round {
  // The result as it was posted.
  std::string data;
  std::int64_t result = 0;
  std::int64_t experienceBefore = 0;
};

struct Seat {
  std::int64_t side = 0;
  std::string userId;
  std::string name;
  // The round that is started and not yet posted.
  std::int64_t playing = 0;
  std::int64_t unread = 0;
  // The player has deleted the match.
  bool hidden = false;
  std::vector<Round> rounds;

  std::int64_t total() const;
};

// A match as one of its players sees it.
struct Match {
  std::int64_t id = 0;
  Time created;
  Time updated;
  std::int64_t status = 0;
  std::int64_t moves = 0;
  std::int64_t winner = 0;
  bool chatEnabled = false;
  Seat mine;
  Seat theirs;

  bool isOver() const { return status >= kResigned; }
};

// The boards of all three rounds, a byte a tile: four times the colour plus the symbol, each counted from 0.
std::string dealCards(std::mt19937_64& random);

std::int64_t addMatch(Database& db, std::array<std::string_view, 2> userIds, std::string_view cards, Time now);

// Nothing when the user has no seat in it, or has deleted it.
std::optional<Match> findMatch(Database& db, std::int64_t id, std::string_view userId);
std::string cardsOf(Database& db, const Match& match);

// Stores the state of the match and its seats as one more move, which makes both players' polls bring it.
void saveMove(Database& db, Match& match);
void addRound(Database& db, Match& match, Round round);

// For the player who sees it. It is gone for good once both have.
void hideMatch(Database& db, const Match& match);

}  // namespace server
