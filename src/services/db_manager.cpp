/*
 * Turns the rows of CacheFile into user, game and invitation records, and server JSON into rows.
 * The games list of one user is kept in listing_: writes to Games mark ids as stale, and listingOf
 * rereads just those rows before handing the list out. Another user, or a write by another
 * program, causes a full reload. Any new method that writes to Games must therefore call markStale
 * or drop the listing.
 */
#include "services/db_manager.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "core/record_json.h"
#include "core/utils.h"

namespace services {
namespace {

using base::Json;
using core::GameRecord;
using core::UserRecord;

// Must end in its WHERE clause with the user id as the only "?", because reread adds "AND id = ?"
// to it. Columns such as `tiles` are left out, so the listed records lack them; GetGame reads the
// whole row.
constexpr const char* kSelectListed =
    "SELECT id, updated, status, moves, winner, opponent_id, opponent_playing, me_playing, finished, my_rounds, "
    "opponent_rounds, opponent_name, unread_messages FROM Games WHERE user_id = ?";

// Beyond this many changed rows, reading all of them in one go is the quicker way.
constexpr std::size_t kMostRereads = 50;

UserRecord PrepareUser(UserRecord user) {
  constexpr int kLongestShortName = 18;
  // The short name has no column, so it is worked out anew for each record handed out.
  user.short_name = core::Utils::Shorten(user.user_name, kLongestShortName);
  return user;
}

Json ownedBy(Json record, const std::string& userId) {
  // Replaces any user_id the server sent, as the queries here find rows by the local user's id. A
  // value that is not an object passes through unchanged and is skipped by CacheFile for want of
  // an id.
  if (record.is_object()) record["user_id"] = userId;
  return record;
}

std::size_t tabOf(const GameRecord& game) {
  // Tested first, since a finished match belongs in tab 2 whatever its rounds. Otherwise 3 rounds
  // of mine against 2 give tab 1, and 2 against 2 give tab 0.
  if (game.finished) return 2;
  return game.my_rounds.size() > game.opponent_rounds.size() ? 1 : 0;
}

}  // namespace

DbManager::DbManager(const std::filesystem::path& documents, const platform::Clock& clock)
    : file_(documents), clock_(clock) {}

void DbManager::Restore(const UserRecord& kept) {
  const bool isRestored = file_.transaction([&] {
    // This and SaveUser open transactions of their own, which join the outer one. The tables are
    // thus emptied and the player saved together, or neither happens.
    file_.Restore();
    SaveUser(kept);
  });
  // Damage that no check finds, such as a table whose stored name differs from the one it was made with, can keep
  // a table from being dropped. Such a file is set aside, and the player saved in a new one.
  if (!isRestored) {
    file_.renew();
    SaveUser(kept);
  }
  listing_.reset();
}

// The run goes on with the changed record even when it could not be written.
UserRecord DbManager::SaveUser(const UserRecord& user) {
  file_.transaction([&] {
    // Clears every row first, so that no more than one user can be active. The insert then writes
    // the `active` value of the record itself.
    file_.execute("UPDATE Users SET active = 0");
    file_.InsertOrReplace(Table::Users, core::toJson(user));
  });
  return PrepareUser(user);
}

void DbManager::Logout(const UserRecord& user) {
  file_.transaction([&] {
    file_.execute("UPDATE Users SET active = 0");
    // With both marks at 0, GetCurrentUser passes this user over. Other users keep their
    // last_login and may be picked instead. The row itself stays.
    file_.execute("UPDATE Users SET last_login = 0 WHERE id = ?", {user.id});
  });
}

std::optional<UserRecord> DbManager::GetCurrentUser() {
  // The active user comes first; without one, the user with the latest login is taken.
  return firstUser("active = 1 OR last_login <> 0 ORDER BY active DESC, last_login DESC", {});
}

std::optional<UserRecord> DbManager::GetUserByName(const std::string& name) {
  return firstUser("lower(user_name) = lower(?)", {name});
}

std::optional<UserRecord> DbManager::firstUser(const std::string& clauses, CacheFile::Values values) {
  std::optional<UserRecord> user;
  // `clauses` becomes part of the SQL, so it must be fixed text, with outside values passed
  // through "?".
  file_.select("SELECT * FROM Users WHERE " + clauses + " LIMIT 1", values,
               [&](const Json& row) { user = core::userFrom(row); });
  if (!user) return std::nullopt;
  return PrepareUser(std::move(*user));
}

platform::Timestamp DbManager::GetImage(const std::string& key) {
  std::optional<platform::Timestamp> stamp;
  file_.select("SELECT updated FROM Images WHERE id = ?", {key},
               [&](const Json& row) { stamp = core::timeAt(row, "updated").value_or(clock_.now()); });
  if (stamp) return *stamp;
  const auto now = clock_.now();
  // The first question about a key stores the present time, so that later ones get the same stamp
  // until UpdateImage changes it.
  UpdateImage(key, now);
  return now;
}

void DbManager::UpdateImage(const std::string& key, platform::Timestamp time) {
  file_.InsertOrReplace(Table::Images, {{"id", key}, {"updated", platform::toEpoch(time)}});
}

std::optional<GameRecord> DbManager::GetGame(const std::string& userId, const std::string& id) {
  // Several users can have games in this file, so the id alone is not enough: a game held for
  // another user counts as not found.
  auto games = selectGames("SELECT * FROM Games WHERE user_id = ? AND id = ?", {userId, id});
  if (games.empty()) return std::nullopt;
  return std::move(games.front());
}

TabledGames DbManager::GetTabledGames(const std::string& userId) {
  // Sorts pointers rather than whole records. They stay valid because the listing is not touched
  // again before the records are copied into the tabs. Games with equal times keep their listed
  // order.
  std::vector<const GameRecord*> newestFirst;
  for (const GameRecord& game : listingOf(userId)) newestFirst.push_back(&game);
  std::ranges::stable_sort(newestFirst, std::greater(), &GameRecord::updated);

  TabledGames tabs;
  for (const GameRecord* game : newestFirst) tabs[tabOf(*game)].push_back(*game);
  return tabs;
}

void DbManager::SetUnreadMessages(const std::string& gameId, int count) {
  // Only the count is written; the other columns keep their values. For a game that is not in the
  // cache nothing changes.
  file_.UpdateValuesMod(Table::Games, {{"id", gameId}, {"unread_messages", count}});
  markStale(gameId);
}

void DbManager::DeleteGame(const std::string& id) {
  file_.execute("DELETE FROM Games WHERE id = ?", {id});
  markStale(id);
}

void DbManager::DeleteGames(std::span<const std::string> ids, const std::string& userId) {
  file_.transaction([&] {
    for (const std::string& id : ids) {
      file_.execute("DELETE FROM Games WHERE user_id = ? AND id = ?", {userId, id});
      markStale(id);
    }
  });
}

std::optional<GameRecord> DbManager::UpdateGame(const Json& game, const std::string& userId) {
  const auto id = base::idAt(game, "id");
  if (!id) return std::nullopt;
  // Changes an existing row and never adds one, so a game that is not in the cache gives nullopt.
  // Columns missing from `game` are kept, and the record returned is read back from the file.
  file_.UpdateValuesMod(Table::Games, ownedBy(game, userId));
  markStale(*id);
  return GetGame(userId, *id);
}

void DbManager::RefreshGames(std::span<const Json> games, const std::string& userId) {
  file_.transaction([&] {
    for (const Json& game : games) {
      const auto id = base::idAt(game, "id");
      if (!id) continue;
      // A known game is updated, which keeps the columns that the server's record lacks; a replace
      // would reset them to their defaults. A row held under this id for another user is replaced
      // whole, so nothing of it is mixed in.
      if (selectGames("SELECT id FROM Games WHERE user_id = ? AND id = ?", {userId, *id}).empty()) {
        file_.InsertOrReplace(Table::Games, ownedBy(game, userId));
      } else {
        file_.UpdateValuesMod(Table::Games, ownedBy(game, userId));
      }
      // If the batch is undone, the mark does no harm: the reread finds the old row.
      markStale(*id);
    }
  });
}

std::vector<GameRecord> DbManager::selectGames(const std::string& sql, CacheFile::Values values) {
  std::vector<GameRecord> games;
  file_.select(sql, values, [&](const Json& row) {
    if (auto game = core::gameFrom(row)) games.push_back(std::move(*game));
  });
  return games;
}

const std::vector<GameRecord>& DbManager::listingOf(const std::string& userId) {
  // Taken before the rows are read. A foreign write that lands in between leaves an older version
  // in the listing, so the next call reloads. SQLite does not change this number for writes on our
  // own connection, which is why those are tracked as stale ids.
  const std::int64_t version = file_.foreignVersion();
  if (!listing_ || listing_->userId != userId || listing_->foreignVersion != version) {
    listing_ = Listing{.userId = userId, .foreignVersion = version, .games = selectGames(kSelectListed, {userId})};
  }
  for (const std::string& id : std::exchange(listing_->stale, {})) reread(*listing_, id);
  return listing_->games;
}

void DbManager::reread(Listing& listing, const std::string& id) {
  auto stored = selectGames(fmt::format("{} AND id = ?", kSelectListed), {listing.userId, id});
  const auto held = std::ranges::find(listing.games, id, &GameRecord::id);
  // A stored row that is not listed is added at the end, a listed one that is no longer stored is
  // removed, and one found in both is replaced in its place.
  if (held == listing.games.end()) {
    if (!stored.empty()) listing.games.push_back(std::move(stored.front()));
  } else if (stored.empty()) {
    listing.games.erase(held);
  } else {
    *held = std::move(stored.front());
  }
}

void DbManager::markStale(const std::string& id) {
  if (!listing_) return;
  listing_->stale.push_back(id);
  // The 51st mark drops the listing, and the next call of listingOf reads everything. An id marked
  // twice counts twice.
  if (listing_->stale.size() > kMostRereads) listing_.reset();
}

// The server orders equal times by id too, or the checksums would differ.
std::vector<core::InvitationRecord> DbManager::GetInvitations(const std::string& userId) {
  std::vector<core::InvitationRecord> invitations;
  file_.select("SELECT * FROM Invitations WHERE user_id = ? ORDER BY time DESC, id", {userId}, [&](const Json& row) {
    if (auto invitation = core::invitationFrom(row)) invitations.push_back(std::move(*invitation));
  });
  return invitations;
}

bool DbManager::HasInvited(const std::string& userId, const std::string& otherUserId) {
  bool found = false;
  // The other player's id is looked for in the `image` column.
  file_.select("SELECT id FROM Invitations WHERE user_id = ? AND image = ?", {userId, otherUserId},
               [&](const Json&) { found = true; });
  return found;
}

void DbManager::CreateInvitation(const Json& invitation, const std::string& userId) {
  file_.InsertOrReplace(Table::Invitations, ownedBy(invitation, userId));
}

void DbManager::RefreshInvitations(std::span<const Json> invitations, const std::string& userId) {
  file_.transaction([&] {
    // Deleted and refilled in one transaction, so a failure on the way leaves the old list in
    // place.
    file_.execute("DELETE FROM Invitations WHERE user_id = ?", {userId});
    for (const Json& invitation : invitations) CreateInvitation(invitation, userId);
  });
}

void DbManager::DeleteInvitation(const std::string& id) {
  file_.execute("DELETE FROM Invitations WHERE id = ?", {id});
}

std::string DbManager::GetInvitationsChecksum(const std::string& userId) {
  std::string ids;
  // The ids are joined in listed order with nothing between them: "12" and "7" give the MD5 of
  // "127". No invitations give the MD5 of an empty text.
  for (const auto& invitation : GetInvitations(userId)) ids += invitation.id;
  return base::hex(base::md5(ids));
}

std::string DbManager::GetGamesPostbackList(const std::string& userId) {
  std::string list;
  for (const GameRecord& game : listingOf(userId)) {
    if (!list.empty()) list += ',';
    // Each game is its id and its move count, as in "12*5,7*0". Finished games are included, and
    // no games give an empty text.
    list += game.id + '*' + std::to_string(game.moves);
  }
  return list;
}

}  // namespace services
