#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/records.h"
#include "services/cache_file.h"

namespace services {

// My turn, their turn and finished, each with the latest change first. The records are without `tiles`.
using TabledGames = std::array<std::vector<core::GameRecord>, 3>;

// The local cache: the users of this device, their matches and invitations, and the stamps of cached pictures. Screens
// read it; the services write to it.
class DbManager {
 public:
  DbManager(const std::filesystem::path& documents, const platform::Clock& clock);

  // Empties the whole cache but for this user, in one step, so that a crash cannot sign the user out.
  void Restore(const core::UserRecord& kept);

  // Makes every other user inactive. Gives the record with its `short_name`.
  core::UserRecord SaveUser(const core::UserRecord& user);
  void Logout(const core::UserRecord& user);
  std::optional<core::UserRecord> GetCurrentUser();
  std::optional<core::UserRecord> GetUserByName(const std::string& name);

  // The stamp of a picture; a new key is stamped with the present time.
  platform::Timestamp GetImage(const std::string& key);
  void UpdateImage(const std::string& key, platform::Timestamp time);

  std::optional<core::GameRecord> GetGame(const std::string& userId, const std::string& id);
  // Reads only the rows that were written since the last call, so it is cheap to call for every redraw.
  TabledGames GetTabledGames(const std::string& userId);
  void SetUnreadMessages(const std::string& gameId, int count);
  void DeleteGame(const std::string& id);
  void DeleteGames(std::span<const std::string> ids, const std::string& userId);

  // These take the server's objects, and keep the stored value of whatever those lack. UpdateGame adds no row.
  std::optional<core::GameRecord> UpdateGame(const base::Json& game, const std::string& userId);
  void RefreshGames(std::span<const base::Json> games, const std::string& userId);

  // Newest first.
  std::vector<core::InvitationRecord> GetInvitations(const std::string& userId);
  bool HasInvited(const std::string& userId, const std::string& otherUserId);
  void CreateInvitation(const base::Json& invitation, const std::string& userId);
  void RefreshInvitations(std::span<const base::Json> invitations, const std::string& userId);
  void DeleteInvitation(const std::string& id);

  // What the poll tells the server of the cache.
  std::string GetInvitationsChecksum(const std::string& userId);
  std::string GetGamesPostbackList(const std::string& userId);

 private:
  // One user's matches in stored order, and the ids whose rows have been written since.
  struct Listing {
    std::string userId;
    std::int64_t foreignVersion = 0;
    std::vector<core::GameRecord> games;
    std::vector<std::string> stale;
  };

  std::optional<core::UserRecord> firstUser(const std::string& clauses, CacheFile::Values values);
  std::vector<core::GameRecord> selectGames(const std::string& sql, CacheFile::Values values);
  const std::vector<core::GameRecord>& listingOf(const std::string& userId);
  void reread(Listing& listing, const std::string& id);
  void markStale(const std::string& id);

  CacheFile file_;
  const platform::Clock& clock_;
  std::optional<Listing> listing_;
};

}  // namespace services
