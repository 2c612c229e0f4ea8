/*
 * Keeps matches in the database and builds one player's view of them. A match starts as its own
 * row, a deal and two seats; a reader then gets it with their own seat as `mine` and the other as
 * `theirs`. Changes are made to that object and written back from it. Nothing here opens a
 * transaction, so steps that belong together need one around them.
 */
#include "server/data/matches.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kKinds = 16;

std::array<Seat, 2> seatsOf(Database& db, std::int64_t matchId) {
  std::array<Seat, 2> seats;
  Rows rows = db.query(
      "SELECT side, user_id, name, playing, unread, hidden FROM seats JOIN users ON users.id = user_id"
      " WHERE match_id = ? ORDER BY side",
      {matchId});
  // Rows come ordered by side, so each seat lands at the index that equals its side, on which the
  // rounds below and findMatch rely.
  for (Seat& seat : seats) rows.next(seat.side, seat.userId, seat.name, seat.playing, seat.unread, seat.hidden);

  Rows rounds = db.query(
      "SELECT side, data, result, experience_before FROM rounds WHERE match_id = ? ORDER BY side, number", {matchId});
  std::int64_t side = 0;
  for (Round round; rounds.next(side, round.data, round.result, round.experienceBefore);) {
    seats.at(side).rounds.push_back(round);
  }
  return seats;
}

}  // namespace

std::int64_t Seat::total() const {
  std::int64_t sum = 0;
  for (const Round& round : rounds) sum += round.result;
  return sum;
}

std::string dealCards(std::mt19937_64& random) {
  std::string deck;
  // Each of the 16 kinds comes up four times in 64 cards: cards 1, 17, 33 and 49 are all of kind
  // 1.
  for (int card = 0; card < kDeckSize; ++card) deck += static_cast<char>(card % kKinds);
  std::string cards;
  for (int round = 0; round < kRounds; ++round) {
    std::ranges::shuffle(deck, random);
    cards += deck;
  }
  return cards;
}

std::int64_t addMatch(Database& db, std::array<std::string_view, 2> userIds, std::string_view cards, Time now) {
  const std::int64_t id = db.insert("INSERT INTO matches (created, updated) VALUES (?1, ?1)", {now});
  db.run("INSERT INTO deals VALUES (?, ?)", {id, Blob{cards}});
  db.run("INSERT INTO seats (match_id, side, user_id) VALUES (?1, 0, ?2), (?1, 1, ?3)", {id, userIds[0], userIds[1]});
  return id;
}

std::optional<Match> findMatch(Database& db, std::int64_t id, std::string_view userId) {
  Match match{.id = id};
  std::int64_t side = 0;
  Rows row = db.query(
      "SELECT side, created, updated, status, moves, winner, chat_enabled FROM matches JOIN seats ON match_id = id"
      " WHERE id = ? AND user_id = ? AND hidden = 0",
      {id, userId});
  if (!row.next(side, match.created, match.updated, match.status, match.moves, match.winner, match.chatEnabled)) {
    return std::nullopt;
  }
  auto seats = seatsOf(db, id);
  match.mine = std::move(seats.at(side));
  match.theirs = std::move(seats.at(1 - side));
  return match;
}

std::string cardsOf(Database& db, const Match& match) {
  return db.first<std::string>("SELECT cards FROM deals WHERE match_id = ?", {match.id}).value();
}

void saveMove(Database& db, Match& match) {
  ++match.moves;
  db.run("UPDATE matches SET updated = ?, status = ?, moves = ?, winner = ?, chat_enabled = ? WHERE id = ?",
         {match.updated, match.status, match.moves, match.winner, match.chatEnabled, match.id});
  for (const Seat* seat : {&match.mine, &match.theirs}) {
    db.run("UPDATE seats SET playing = ?, unread = ? WHERE match_id = ? AND side = ?",
           {seat->playing, seat->unread, match.id, seat->side});
  }
}

void addRound(Database& db, Match& match, Round round) {
  // Rounds count from 1: with two already in the seat this one is number 3, and the primary key
  // refuses the same number twice.
  db.run("INSERT INTO rounds VALUES (?, ?, ?, ?, ?, ?)",
         {match.id, match.mine.side, match.mine.rounds.size() + 1, round.data, round.result, round.experienceBefore});
  match.mine.rounds.push_back(std::move(round));
}

void hideMatch(Database& db, const Match& match) {
  if (match.theirs.hidden) {
    // Relies on the cascades of the schema to take the deal, seats, rounds and messages along;
    // SQLite follows them only while foreign keys are enabled.
    db.run("DELETE FROM matches WHERE id = ?", {match.id});
  } else {
    db.run("UPDATE seats SET hidden = 1 WHERE match_id = ? AND side = ?", {match.id, match.mine.side});
  }
}

}  // namespace server
