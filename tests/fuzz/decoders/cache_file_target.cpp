// The cache's SQLite file, as a crash, a full disk, another program or a copy from elsewhere may have left it. An input
// is the whole file. It is opened and, unless it is refused, read, its games written back and read again, and then
// emptied by Restore but for the signed-in player.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "core/record_json.h"
#include "fuzz/decoders/quick_sqlite.h"
#include "fuzz/decoders/scratch.h"
#include "fuzz/target.h"
#include "services/db_manager.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using platform::Timestamp;

constexpr std::string_view kFileName = "data_1.sqlite";

class StoppedClock : public platform::Clock {
 public:
  Timestamp now() const override { return platform::fromEpoch(1'700'000'000); }
  std::tm localTime(Timestamp /*time*/) const override { return {}; }
};

// What the last input left, its log and the files that it had set aside included.
void clear(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
}

// Gives the listed games, as read whole.
std::vector<base::Json> checkRead(services::DbManager& db) {
  if (const auto user = db.GetCurrentUser()) require(base::isSafeId(user->id), "a stored user's id is safe");
  for (const core::InvitationRecord& invitation : db.GetInvitations("17")) {
    require(base::isSafeId(invitation.id) && (invitation.image.empty() || base::isSafeId(invitation.image)),
            "a stored invitation's ids are safe");
  }
  std::vector<base::Json> games;
  for (const auto& tab : db.GetTabledGames("17")) {
    for (const core::GameRecord& listed : tab) {
      const auto game = db.GetGame("17", listed.id);
      require(base::isSafeId(listed.id) && game, "a listed game can be read whole");
      games.push_back(core::toJson(*game));
    }
  }
  return games;
}

// The rules by which values become columns, both ways: games that were read, written over themselves as a poll writes
// them, read the same again.
void checkWrittenBack(services::DbManager& db, const std::vector<base::Json>& games) {
  db.RefreshGames(games, "17");
  for (const base::Json& written : games) {
    const auto again = db.GetGame("17", written.at("id").get<std::string>());
    require(again && core::toJson(*again) == written, "a stored game reads back as written");
  }
}

void checkRestored(services::DbManager& db, const core::UserRecord& kept) {
  const auto user = db.GetCurrentUser();
  require(user && user->id == kept.id && user->key == kept.key, "the player is kept through a reset");
  const services::TabledGames tabs = db.GetTabledGames(kept.id);
  require(db.GetInvitations(kept.id).empty() && std::ranges::all_of(tabs, &std::vector<core::GameRecord>::empty) &&
              db.GetGamesPostbackList(kept.id).empty(),
          "a reset leaves no game or invitation");
}

}  // namespace

Misses play(std::string_view input) {
  static const StoppedClock clock;
  [[maybe_unused]] static const bool isReady = (quickenSqlite(), true);
  const fs::path& folder = scratchFolder();
  clear(folder);
  put(folder / kFileName, input);
  services::DbManager db(folder, clock);
  // A file that cannot be used is kept aside as it came. The game goes on with a new file of its own making, the same
  // for every such input, so that reading and resetting it would find nothing new; for the four inputs in five that
  // are refused, that was more than half of their time.
  const fs::path damaged = folder / (std::string(kFileName) + ".damaged");
  if (fs::exists(damaged)) {
    require(base::readFile(damaged) == input, "a refused file is set aside whole");
    return {};
  }
  checkWrittenBack(db, checkRead(db));
  const core::UserRecord kept{.id = "17", .user_name = "Alice", .key = "k3y", .active = true};
  db.Restore(kept);
  checkRestored(db, kept);
  return {};
}

}  // namespace fuzz
