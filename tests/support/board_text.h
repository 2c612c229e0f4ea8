#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "game/scanner.h"

// Boards as text, a line to a row, resting on the bottom row and the left edge. A tile is its colour (Green, Purple,
// Red, Blue) and its symbol (o circle, * star, # square, ^ triangle); "@@" is a locked tile and ".." a gap.
namespace support {

using BoardText = std::vector<std::string>;

inline constexpr std::string_view kColorLetters = "GPRB";
inline constexpr std::string_view kSymbolLetters = "o*#^";

inline game::TileKind kindOf(std::string_view word) {
  if (word == "@@") return game::kLocked;
  return {static_cast<game::Symbol>(kSymbolLetters.find(word[1]) + 1),
          static_cast<game::GemColor>(kColorLetters.find(word[0]) + 1)};
}

inline std::vector<game::Placement> placementsOf(const BoardText& rows) {
  std::vector<game::Placement> placements;
  game::Cell cell{.row = game::kSide - static_cast<int>(rows.size())};
  for (const std::string& row : rows) {
    cell = {cell.row + 1, 0};
    for (const std::string& word : base::split(row)) {
      ++cell.col;
      if (word != "..") placements.push_back({cell, kindOf(word)});
    }
  }
  return placements;
}

inline std::string wordOf(const std::optional<game::TileKind>& kind) {
  if (!kind) return "..";
  if (*kind == game::kLocked) return "@@";
  return {kColorLetters[static_cast<int>(kind->color) - 1], kSymbolLetters[static_cast<int>(kind->symbol) - 1]};
}

// Without the empty rows on top and the gaps at the end of a row.
inline BoardText textOf(const game::Layout& layout) {
  BoardText rows;
  for (int row = 1; row <= game::kSide; ++row) {
    std::string text;
    for (const int col : game::kAllColumns) text += wordOf(layout[{row, col}]) + " ";
    text.erase(text.find_last_not_of(". ") + 1);
    if (!text.empty() || !rows.empty()) rows.push_back(text);
  }
  return rows;
}

}  // namespace support
