/*
 * Keeps weekly boards of the best scores, trimmed to five rows each. `post` admits a score, and
 * `gainExperience` feeds it the experience gained in the week. `addTo` puts the current boards
 * into a reply from a cache in `Services`. Once a week is over, `closePastWeeks` pays the first of
 * each board and then deletes the week's rows.
 */
#include "server/api/leaderboards.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace server::leaderboards {
namespace {

namespace chrono = std::chrono;

// The epoch fell on a Thursday, so four days later is a Monday, and weeks turn at midnight UTC.
constexpr Time kFirstMonday = chrono::sys_days(chrono::days(4));
constexpr std::int64_t kPrize = 5000;

// Scores only rise, so whoever falls below these places can come back only with a new score, and need not be kept.
constexpr int kPlaces = 5;

struct BoardInfo {
  Board board;
  const char* key;
  const char* title;
};

// `boardsOf` indexes this with the stored board number, so the order must match the values of
// `Board`.
constexpr BoardInfo kBoards[] = {
    {Board::Round, "blr", "Round Score"}, {Board::Game, "blg", "Game Score"}, {Board::Experience, "ble", "Experience"}};

int numberOf(Board board) {
  return static_cast<int>(board);
}

std::string timeLeft(Time now) {
  // Rounded up to whole minutes: with 90 seconds to go the text is "0h 2m", and with 1500 minutes
  // "1d 1h".
  const auto left = chrono::ceil<chrono::minutes>(kFirstMonday + chrono::weeks(weekOf(now) + 1) - now);
  const auto hours = chrono::floor<chrono::hours>(left).count();
  if (hours >= 24) return fmt::format("{}d {}h", hours / 24, hours % 24);
  return fmt::format("{}h {}m", hours, left.count() % 60);
}

void payWinner(Context& context, std::int64_t week, const BoardInfo& info) {
  const auto id = context.db.first<std::string>(
      "SELECT user_id FROM leaders WHERE week = ? AND board = ? ORDER BY score DESC, id LIMIT 1",
      {week, numberOf(info.board)});
  if (!id) return;
  // Read afresh for each board, so that one who won two boards ends up with both prizes, 10000 in
  // all.
  User winner = findUser(context.db, *id).value();
  winner.inventory.brambits += kPrize;
  saveUser(context.db, winner);
  context.alert({.userId = winner.id,
                 .type = Notice::Type::Notify,
                 .message = fmt::format("You won the {} Leaderboard and {} Brambits!", info.title, kPrize)});
  context.log(fmt::format("user {} won {} of week {}", winner.id, info.key, week));
}

base::Json boardsOf(Database& db, std::int64_t week) {
  base::Json boards;
  for (const BoardInfo& info : kBoards) boards[info.key] = base::Json::array();
  Rows rows = db.query(
      "SELECT board, score, name FROM leaders CROSS JOIN users ON users.id = user_id WHERE leaders.week = ?"
      " ORDER BY board, score DESC, leaders.id",
      {week});
  std::int64_t board = 0;
  std::int64_t score = 0;
  for (std::string name; rows.next(board, score, name);) {
    base::Json& entry = boards[kBoards[board].key].emplace_back();
    entry["score"] = score;
    entry["user_name"] = name;
  }
  return boards;
}

}  // namespace

std::int64_t weekOf(Time time) {
  return chrono::floor<chrono::weeks>(time - kFirstMonday).count();
}

void post(Context& context, Board board, const std::string& userId, std::int64_t score) {
  Database& db = context.db;
  const Values entry = {weekOf(context.now), numberOf(board), userId, score};
  // The fifth best score, which has to be beaten and not just equalled. While there are fewer than
  // five, anything above 0 gets in.
  const auto toBeat = db.first<std::int64_t>(
      "SELECT score FROM leaders WHERE week = ? AND board = ? ORDER BY score DESC LIMIT 1 OFFSET ?",
      {weekOf(context.now), numberOf(board), kPlaces - 1});
  if (score <= toBeat.value_or(0)) return;
  if (db.exists("SELECT 1 FROM leaders WHERE week = ? AND board = ? AND user_id = ? AND score >= ?", entry)) return;

  // Deleting and inserting gives a raised score a new id, so on a tie it ranks behind whoever had
  // that score first.
  db.run("DELETE FROM leaders WHERE week = ? AND board = ? AND user_id = ? AND score < ?", entry);
  db.run("INSERT INTO leaders (week, board, user_id, score) VALUES (?, ?, ?, ?)", entry);
  // SQLite takes OFFSET only after LIMIT, and -1 stands for no limit.
  db.run(
      "DELETE FROM leaders WHERE id IN"
      " (SELECT id FROM leaders WHERE week = ? AND board = ? ORDER BY score DESC, id LIMIT -1 OFFSET ?)",
      {weekOf(context.now), numberOf(board), kPlaces});
}

void gainExperience(Context& context, User& user, std::int64_t gain) {
  // `exchange` stores the new week and yields the old one, so the first gain of a week counts from
  // zero. The caller has to save `user`.
  if (std::exchange(user.week, weekOf(context.now)) != weekOf(context.now)) user.weekExperience = 0;
  user.experience += gain;
  user.weekExperience += gain;
  post(context, Board::Experience, user.id, user.weekExperience);
}

void addTo(base::Json& reply, Context& context) {
  Services::Standings& standings = context.services.standings;
  const Services::Standings current = {.week = weekOf(context.now), .watchedChanges = context.db.watchedChanges()};
  // The cached boards serve until the week or `watchedChanges` moves. The time left is not cached,
  // as it changes by the minute.
  if (!standings.boards || standings.week != current.week || standings.watchedChanges != current.watchedChanges) {
    standings = current;
    standings.boards = std::make_shared<const base::Json>(boardsOf(context.db, current.week));
  }
  reply.update(*standings.boards);
  reply["bl_reset"] = timeLeft(context.now);
}

void closePastWeeks(Context& context) {
  for (const auto week :
       context.db.all<std::int64_t>("SELECT DISTINCT week FROM leaders WHERE week < ?", {weekOf(context.now)})) {
    // Paying and deleting belong in one transaction: the deletion is what keeps a week from being
    // paid twice.
    for (const BoardInfo& info : kBoards) payWinner(context, week, info);
    context.db.run("DELETE FROM leaders WHERE week = ?", {week});
  }
}

}  // namespace server::leaderboards
