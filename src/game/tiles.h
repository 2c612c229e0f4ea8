#pragma once

#include <functional>
#include <span>

#include "game/scanner.h"
#include "game/selection.h"
#include "game/slots.h"
#include "game/tile.h"

namespace game {

// Every tile of the board: where each stands, and each way in which they come, move and go. A tile belongs to its new
// cell from the moment that it sets off.
class Tiles : public engine::Group {
 public:
  using Done = std::function<void()>;
  // Is given the cells that tiles moved to.
  using Moved = std::function<void(Cells)>;

  struct Options {
    const uix::Context& ui;
    Slots& slots;
    // In front of the tiles, with the same origin.
    Group& effects;
    // The flares, under the rest of the effects.
    Group& light;
    platform::Random& deck;
    std::function<void(Cell)> onTileTouch;
  };

  Tiles(Group& parent, Options options) : Group(parent), options_(std::move(options)) {}

  Selection selection;

  Tile* GetTileByPosition(Cell cell) const { return registry_[cell]; }
  Cells GetTilesOnBoard() const;
  Cells GetTilesOnRow(int row) const;
  Cells GetSurrounding(Cell center) const;
  Layout layout() const;

  // They fly in from above, the last one first and a row at a time. There must be at least one.
  void AnimateEntry(const std::vector<Placement>& placements, Done done);
  // They fade in on their slots. One whose slot is taken is discarded.
  void AddReplacementTiles(const std::vector<Placement>& placements, Done done);

  void SwapPositions(Tile& a, Tile& b, Moved done);
  void MoveToSlot(Tile& tile, Cell target, Done done);
  // Lets the tiles of these columns fall, and reports `delay` after they have landed.
  void Collapse(std::span<const int> columns, Duration delay, Moved done);
  // Packs them in a random order from the last position backwards.
  void Shuffle(Done done);

  // The three stages of an explosion, which a preserved tile goes through without leaving its slot.
  void crack(Cell cell);
  void loosen(Cell cell);
  void Explode(Cell cell);

  // A tile sets off its row: it shakes and flashes, and is preserved no longer.
  void discharge(Tile& tile);
  void ShowScore(const Cells& line, int points);
  void RemoveAll();

 private:
  Tile& Add(Placement placement);
  void lift(Tile& tile);
  void put(Tile& tile, Cell cell);
  std::vector<Tile*> tilesAt(const Cells& cells) const;
  Cells tilesWhere(const std::function<bool(Cell)>& holds) const;
  // Moves them all to their cells in one animation.
  void glide(const std::vector<Tile*>& tiles, engine::TweenOptions how);

  Options options_;
  Grid<Tile*> registry_;
};

}  // namespace game
