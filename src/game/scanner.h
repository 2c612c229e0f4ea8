#pragma once

#include <optional>
#include <vector>

#include "game/deck.h"

namespace game {

// What stands where.
using Layout = Grid<std::optional<TileKind>>;

struct ScanResult {
  // The horizontal lines, each from the left, and then the vertical ones, each from the top.
  std::vector<Cells> result;
  // Where two of them cross.
  Cells linked;
};

// Finds the lines through the cells of `collection`, the tiles that have just moved. A line is four neighbours of one
// colour and four symbols, of one symbol and four colours, or of one kind. Lines of one direction never share a cell:
// the first found wins.
ScanResult Scan(const Layout& layout, const Cells& collection);

// What every score is multiplied by.
class Multiplier {
 public:
  static constexpr int kMost = 5;

  int GetMultiplier() const { return value_; }
  void SetMultiplier(int value) { value_ = value; }
  int IncrementMultiplier() { return value_ < kMost ? ++value_ : value_; }

 private:
  int value_ = 1;
};

}  // namespace game
