// The cache's SQLite file, as a crash, a full disk, another program or a copy from elsewhere may have left it. An input
// is the whole file. It is opened and, unless it is refused, read and then emptied by Restore but for the signed-in
// player.

#include <algorithm>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "base/text.h"
#include "core/record_json.h"
#include "fuzz/decoders/scratch.h"
#include "fuzz/target.h"
#include "services/db_manager.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using platform::Timestamp;

constexpr std::string_view kFileName = "data_1.sqlite";

// SQLite is not what this target checks, and under the sanitizer taking and giving back its memory was most of an
// input's time. So it takes its memory from the C library itself, past the sanitizer's record of each block.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void __libc_free(void* block);

// Each block begins with its size.
constexpr std::size_t kHeader = 16;

void* sqliteMalloc(int size) {
  auto* block = static_cast<char*>(__libc_malloc(kHeader + static_cast<std::size_t>(size)));
  if (!block) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = static_cast<std::size_t>(size);
  return block + kHeader;
}

void sqliteFree(void* block) {
  if (block) __libc_free(static_cast<char*>(block) - kHeader);
}

void* sqliteRealloc(void* block, int size) {
  auto* whole = static_cast<char*>(__libc_realloc(static_cast<char*>(block) - kHeader, kHeader + size));
  if (!whole) return nullptr;
  *reinterpret_cast<std::size_t*>(whole) = static_cast<std::size_t>(size);
  return whole + kHeader;
}

int sqliteSize(void* block) {
  return static_cast<int>(*reinterpret_cast<std::size_t*>(static_cast<char*>(block) - kHeader));
}

int sqliteRoundUp(int size) {
  return (size + 7) & ~7;
}

int sqliteInit(void* /*data*/) {
  return SQLITE_OK;
}

void sqliteShutdown(void* /*data*/) {}

void useTheLibrarysMemory() {
  static const sqlite3_mem_methods kMethods{sqliteMalloc,  sqliteFree, sqliteRealloc,  sqliteSize,
                                            sqliteRoundUp, sqliteInit, sqliteShutdown, nullptr};
  // One thread, which needs no locks, and no count of the memory in use, which needs one.
  require(sqlite3_config(SQLITE_CONFIG_SINGLETHREAD) == SQLITE_OK &&
              sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK &&
              sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK,
          "SQLite is set up before its first use");
}

class StoppedClock : public platform::Clock {
 public:
  Timestamp now() const override { return platform::fromEpoch(1'700'000'000); }
  std::tm localTime(Timestamp /*time*/) const override { return {}; }
};

// What the last input left, its log and the files that it had set aside included.
void clear(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
}

void checkRead(services::DbManager& db) {
  if (const auto user = db.GetCurrentUser()) require(base::isSafeId(user->id), "a stored user's id is safe");
  for (const core::InvitationRecord& invitation : db.GetInvitations("17")) {
    require(base::isSafeId(invitation.id) && (invitation.image.empty() || base::isSafeId(invitation.image)),
            "a stored invitation's ids are safe");
  }
  for (const auto& tab : db.GetTabledGames("17")) {
    for (const core::GameRecord& game : tab) {
      require(base::isSafeId(game.id) && db.GetGame("17", game.id), "a listed game can be read whole");
    }
  }
}

// The rules by which values become columns, both ways: a game that was read, and written over itself as a poll writes
// one, reads the same again.
void checkWrittenBack(services::DbManager& db) {
  for (const auto& tab : db.GetTabledGames("17")) {
    for (const core::GameRecord& listed : tab) {
      const base::Json written = core::toJson(db.GetGame("17", listed.id).value());
      db.RefreshGames(std::span(&written, 1), "17");
      const auto again = db.GetGame("17", listed.id);
      require(again && core::toJson(*again) == written, "a stored game reads back as written");
    }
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
  [[maybe_unused]] static const bool isReady = (useTheLibrarysMemory(), true);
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
  checkRead(db);
  checkWrittenBack(db);
  const core::UserRecord kept{.id = "17", .user_name = "Alice", .key = "k3y", .active = true};
  db.Restore(kept);
  checkRestored(db, kept);
  return {};
}

}  // namespace fuzz
