/*
 * Keeps the list of selected tiles and their highlight in step. It holds plain pointers, so a tile
 * must be unselected before it is destroyed.
 */
#pragma once

#include <vector>

#include "base/ranges.h"
#include "game/tile.h"

namespace game {

// The highlighted tiles, oldest first.
class Selection {
 public:
  const std::vector<Tile*>& GetSelected() const { return tiles_; }
  bool contains(const Tile& tile) const { return base::contains(tiles_, &tile); }

  void SetSelectedTile(Tile& tile) {
    tiles_.push_back(&tile);
    tile.setHighlight(true);
  }

  void UnSetSelectedTile(Tile& tile) {
    // A tile that is not selected keeps the clip it is playing.
    if (std::erase(tiles_, &tile) > 0) tile.setHighlight(false);
  }

  void ClearSelected() {
    while (!tiles_.empty()) UnSetSelectedTile(*tiles_.back());
  }

 private:
  std::vector<Tile*> tiles_;
};

}  // namespace game
