#pragma once

#include <vector>

#include "game/grid.h"

namespace game {

// One thing that the player did, kept under the developer flag `savehistory`.
struct HistoryEntry {
  enum class Action { TileTap, SlotTap, Bomb, FreeMove };

  Action action = Action::TileTap;
  // Of a tap.
  Cell cell;

  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

class History {
 public:
  void Add(HistoryEntry entry) { entries_.push_back(entry); }
  const std::vector<HistoryEntry>& Get() const { return entries_; }

 private:
  std::vector<HistoryEntry> entries_;
};

}  // namespace game
