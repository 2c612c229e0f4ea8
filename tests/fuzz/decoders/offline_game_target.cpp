// The solo round's developer files, "thegame.game" and "thegame.history", which a developer may edit by hand. Each
// input is both files.

#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "fuzz/decoders/scratch.h"
#include "fuzz/target.h"
#include "game/offline_game.h"
#include "support/sandbox.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

support::Sandbox& sandbox() {
  // Its documents folder too is in memory.
  scratchFolder();
  static support::Sandbox box({.configure = [](core::Config& config) {
    config.developer = {.savehistory = true, .samegame = true, .playhistory = true};
  }});
  return box;
}

// The message of the alert on the screen, which is then closed; empty when none shows.
std::string takeAlert(support::FakeNative& native) {
  if (!native.alert()) return "";
  std::string message = native.alert()->message;
  native.dismissAlert();
  require(!native.alert(), "a file is reported once");
  return message;
}

void checkRefusal(const std::string& alert, const fs::path& file, std::string_view input) {
  require(alert.ends_with(file.filename().string()), "the alert names the file that was refused");
  require(base::readFile(file) == input, "a refused file changes nothing");
}

void checkHistory(support::Sandbox& box, const fs::path& file, std::string_view input) {
  const game::OfflineGame offline(box.ui());
  const std::vector<game::HistoryEntry> entries = offline.ReadHistory();
  if (const std::string alert = takeAlert(box.device.native); !alert.empty()) {
    require(entries.empty(), "a refused history is empty");
    return checkRefusal(alert, file, input);
  }
  for (const game::HistoryEntry& entry : entries) {
    require(entry.action > game::HistoryEntry::Action::SlotTap || entry.cell.isOnBoard(), "a tap is on the board");
  }
  game::OfflineGame writer(box.ui());
  for (const game::HistoryEntry& entry : entries) writer.history.Add(entry);
  require(writer.WriteHistory() && writer.ReadHistory() == entries, "a history reads back as written");
}

void checkGame(support::Sandbox& box, const fs::path& file, std::string_view input) {
  std::optional<core::GameRecord>& game = box.ui().state.current_game;
  game.reset();
  game::OfflineGame offline(box.ui());
  const bool made = offline.Create();
  require(made == game.has_value(), "a solo round starts exactly when there is a record");
  if (const std::string alert = takeAlert(box.device.native); !alert.empty()) {
    require(!made, "a refused record starts no round");
    return checkRefusal(alert, file, input);
  }
  require(made, "a record that is not refused starts a round");
  const base::Json written = core::toJson(*game);
  const auto again = core::gameFrom(written);
  require(again && core::toJson(*again) == written, "a solo record reads back as written");
}

}  // namespace

Misses play(std::string_view input) {
  support::Sandbox& box = sandbox();
  // No one is signed in, and so the user's folder is the documents folder itself.
  const fs::path& folder = box.device.system.directories().documents;
  put(folder / "thegame.history", input);
  put(folder / "thegame.game", input);
  checkHistory(box, folder / "thegame.history", input);
  checkGame(box, folder / "thegame.game", input);
  return {};
}

}  // namespace fuzz
