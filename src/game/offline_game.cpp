/*
 * Makes, stores and reloads solo rounds and the list of the player's actions, as JSON in a folder
 * named after the user. Writing goes from a record or entry through toJson to write. Reading goes
 * from read through a parser that gives nothing for content it cannot use, and the caller then
 * shows an alert. A missing file and a malformed one thus end up on the same path.
 */
#include "game/offline_game.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "core/translations.h"
#include "game/deck.h"

namespace game {
namespace {

using Action = HistoryEntry::Action;

constexpr std::string_view kGameFile = "thegame.game";
constexpr std::string_view kHistoryFile = "thegame.history";

// The counterpart of entryFrom: a letter or tool name changed here must change there too, or
// stored histories stop loading.
base::Json toJson(const HistoryEntry& entry) {
  const auto tap = [&](const char* type) {
    return base::Json{{"t", type}, {"r", entry.cell.row}, {"c", entry.cell.col}};
  };
  const auto tool = [](const char* name) { return base::Json{{"t", "T"}, {"tool", name}}; };
  switch (entry.action) {
    case Action::TileTap: return tap("M");
    case Action::SlotTap: return tap("S");
    case Action::Bomb: return tool("BOMB");
    case Action::FreeMove: return tool("FREEMOVE");
  }
  // Reached only by a value outside the enumeration.
  return {};
}

std::optional<HistoryEntry> entryFrom(const base::Json& value) {
  const auto type = base::textAt(value, "t");
  const auto tool = base::textAt(value, "tool");
  // A missing number becomes 0, which is off the board as rows and columns count from 1, so the
  // tap is refused below just like one on row 9.
  const Cell cell{core::countAt(value, "r").value_or(0), core::countAt(value, "c").value_or(0)};
  if (type == "M" && cell.isOnBoard()) return HistoryEntry{Action::TileTap, cell};
  if (type == "S" && cell.isOnBoard()) return HistoryEntry{Action::SlotTap, cell};
  if (type == "T" && tool == "BOMB") return HistoryEntry{Action::Bomb};
  if (type == "T" && tool == "FREEMOVE") return HistoryEntry{Action::FreeMove};
  return std::nullopt;
}

// One bad entry refuses the whole list, since leaving it out would give a different sequence of
// actions. An empty list is valid and differs from nothing.
std::optional<std::vector<HistoryEntry>> historyFrom(const base::Json& list) {
  if (!base::isList(list)) return std::nullopt;
  std::vector<HistoryEntry> entries;
  for (const base::Json& value : list) {
    const auto entry = entryFrom(value);
    if (!entry) return std::nullopt;
    entries.push_back(*entry);
  }
  return entries;
}

}  // namespace

bool OfflineGame::Create() {
  const core::DeveloperFlags& flags = ui_.config.developer;
  // A reference into the shared state, so a failed load also clears the record that was there.
  std::optional<core::GameRecord>& game = ui_.state.current_game;
  if (flags.samegame) {
    game = GetGame();
  } else {
    // The result depends on the record alone: a round is still played if saving it fails.
    game = newRecord();
    if (flags.savehistory) SaveGame(*game);
  }
  return game.has_value();
}

bool OfflineGame::WriteHistory() const {
  base::Json list = base::Json::array();
  for (const HistoryEntry& entry : history.Get()) list.push_back(toJson(entry));
  return write(kHistoryFile, list);
}

// An unreadable file gives an empty history, which the caller can tell from a stored empty one
// only by the alert.
std::vector<HistoryEntry> OfflineGame::ReadHistory() const {
  const auto entries = historyFrom(read(kHistoryFile));
  if (!entries) reportUnreadable(kHistoryFile);
  return entries.value_or(std::vector<HistoryEntry>());
}

core::GameRecord OfflineGame::newRecord() const {
  // The clock is read once, so that the id and both timestamps agree. Two records made at the same
  // epoch value share an id.
  const Timestamp now = ui_.platform.clock.now();
  return {.id = "_" + std::to_string(platform::toEpoch(now)),
          .user_id = userId(),
          .updated = now,
          .created = now,
          .opponent_name = "ORVIK",
          .opponent_id = "orvik",
          .tiles = recordsOf(CreateTiles(ui_.platform.random, kPositions), 1),
          .practice_mode = true};
}

bool OfflineGame::SaveGame(const core::GameRecord& game) const {
  return write(kGameFile, core::toJson(game));
}

std::optional<core::GameRecord> OfflineGame::GetGame() const {
  std::optional<core::GameRecord> game = core::gameFrom(read(kGameFile));
  if (!game) reportUnreadable(kGameFile);
  return game;
}

std::string OfflineGame::userId() const {
  return ui_.state.user ? ui_.state.user->id : "";
}

std::filesystem::path OfflineGame::folder() const {
  return ui_.platform.system.directories().documents / userId();
}

base::Json OfflineGame::read(std::string_view name) const {
  return base::readJsonFile(folder() / name).value_or(base::Json());
}

// Errors come back as a code instead of an exception, and a folder that already exists is not an
// error. Only a failed folder shows an alert here; a failed file write is reported by the returned
// false.
bool OfflineGame::write(std::string_view name, const base::Json& content) const {
  std::error_code error;
  std::filesystem::create_directories(folder(), error);
  if (error) showError(core::t("alert.error_create_offline_folder"));
  return !error && base::writeJsonFile(folder() / name, content);
}

void OfflineGame::reportUnreadable(std::string_view name) const {
  showError(core::t("alert.unable_open_game").append(name));
}

void OfflineGame::showError(std::string message) const {
  ui_.platform.native.showAlert({core::t("alert.error_title"), std::move(message), {core::t("btn.ok")}});
}

}  // namespace game
