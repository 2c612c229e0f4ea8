#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "game/history.h"
#include "ui/context.h"

namespace game {

// Makes the record of a solo round, and keeps the developer's files in the signed-in user's folder. There is one for
// the run of the app. A file that cannot be read, or a folder that cannot be made, gets an alert.
class OfflineGame {
 public:
  explicit OfflineGame(const uix::Context& ui) : ui_(ui) {}

  // Puts a freshly dealt solo record in `current_game`, or with `samegame` the stored one. False when that could not
  // be read: there is then no round to go to.
  bool Create();

  bool WriteHistory() const;
  std::vector<HistoryEntry> ReadHistory() const;

  History history;

 private:
  core::GameRecord newRecord() const;
  bool SaveGame(const core::GameRecord& game) const;
  std::optional<core::GameRecord> GetGame() const;

  std::string userId() const;
  std::filesystem::path folder() const;
  // Null when the file is missing or holds no JSON.
  base::Json read(std::string_view name) const;
  bool write(std::string_view name, const base::Json& content) const;
  void reportUnreadable(std::string_view name) const;
  void showError(std::string message) const;

  const uix::Context& ui_;
};

}  // namespace game
