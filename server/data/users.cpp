/*
 * Reads and writes whole accounts. A lookup by name or address first finds the id by the folded
 * form and then loads the row by that id, so a User is filled from the table in one place. Writing
 * is split in two, with the name and address apart from the rest, and each save writes all its
 * columns from the object, changed or not.
 */
#include "server/data/users.h"

#include <fmt/format.h>

#include "base/digest.h"
#include "base/text.h"
#include "server/data/names.h"

namespace server {
namespace {

std::set<std::string> wordsOf(std::string_view text) {
  const auto words = base::split(text);
  return {words.begin(), words.end()};
}

// The set keeps the words sorted and without duplicates; a word must not hold a blank, or it would
// be read back as two.
std::string textOf(const std::set<std::string>& words) {
  return fmt::to_string(fmt::join(words, " "));
}

}  // namespace

std::string newSigningKey() {
  return base::hex(base::randomBytes(20));
}

std::optional<User> findUser(Database& db, std::string_view id) {
  User user{.id = std::string(id)};
  Inventory& stock = user.inventory;
  std::string redeems;
  std::string achievements;
  Rows row = db.query(
      "SELECT name, email, password_hash, key, created, last_seen, premium, push_mode,"
      " lives, brambits, bombs, shuffles, swaps, rows, times, lives_awarded_at, redeems, solo_rounds,"
      " experience, week, week_experience, win_streak, achievements FROM users WHERE id = ?",
      {id});
  // Fields are filled by position, so this list and the SELECT must change together; two numbers
  // swapped would raise no error.
  if (!row.next(user.name, user.email, user.passwordHash, user.key, user.created, user.lastSeen, user.premium,
                user.pushMode, stock.lives, stock.brambits, stock.bombs, stock.shuffles, stock.swaps, stock.rows,
                stock.times, user.livesAwardedAt, redeems, user.soloRounds, user.experience, user.week,
                user.weekExperience, user.winStreak, achievements)) {
    return std::nullopt;
  }
  user.redeems = wordsOf(redeems);
  user.achievements = wordsOf(achievements);
  return user;
}

std::optional<User> findUserByName(Database& db, std::string_view name) {
  const auto id = db.first<std::string>("SELECT id FROM users WHERE folded_name = ?", {foldCase(name)});
  return id ? findUser(db, *id) : std::nullopt;
}

std::optional<User> findUserByEmail(Database& db, std::string_view email) {
  const auto id = db.first<std::string>("SELECT id FROM users WHERE folded_email = ?", {foldCase(email)});
  return id ? findUser(db, *id) : std::nullopt;
}

void addUser(Database& db, const User& user) {
  // Both saves are UPDATEs, which change nothing when the row is missing, so it must be inserted
  // first. `created` is written only here.
  db.run("INSERT INTO users (id, created) VALUES (?, ?)", {user.id, user.created});
  saveIdentity(db, user);
  saveUser(db, user);
}

void saveUser(Database& db, const User& user) {
  const Inventory& stock = user.inventory;
  // A Value only views its text, so the strings from textOf must live until `run` returns, as
  // temporaries of this one call do.
  db.run(
      "UPDATE users SET password_hash = ?, key = ?, last_seen = ?, premium = ?, push_mode = ?,"
      " lives = ?, brambits = ?, bombs = ?, shuffles = ?, swaps = ?, rows = ?, times = ?,"
      " lives_awarded_at = ?, redeems = ?, solo_rounds = ?,"
      " experience = ?, week = ?, week_experience = ?, win_streak = ?, achievements = ? WHERE id = ?",
      // clang-format off
      {user.passwordHash, user.key, user.lastSeen, user.premium, user.pushMode,
       stock.lives, stock.brambits, stock.bombs, stock.shuffles, stock.swaps, stock.rows, stock.times,
       user.livesAwardedAt, textOf(user.redeems), user.soloRounds,
       user.experience, user.week, user.weekExperience, user.winStreak, textOf(user.achievements), user.id});
  // clang-format on
}

void saveIdentity(Database& db, const User& user) {
  // An empty address is stored as NULL in folded_email, since UNIQUE would allow an empty text
  // just once.
  db.run("UPDATE users SET name = ?, folded_name = ?, email = ?, folded_email = nullif(?, '') WHERE id = ?",
         {user.name, foldCase(user.name), user.email, foldCase(user.email), user.id});
}

std::int64_t countInvitedFriends(Database& db, const User& user) {
  // count(*) gives a row even when nothing matches, so there is a value to take.
  return db.first<std::int64_t>("SELECT count(*) FROM invited_friends WHERE user_id = ?", {user.id}).value();
}

}  // namespace server
