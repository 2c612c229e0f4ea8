/*
 * Moves, adds and removes the tiles on the board and animates what happens to them. A tile's place
 * is held in three spots: its `cell`, registry_ and the busy slots, which put and lift change
 * together. The places change at once, and glide then brings the pictures after them, so callbacks
 * see the new layout. In an explosion the order is crack, loosen, Explode: between the last two, a
 * slot is already free while its tile is still registered.
 */
#include "game/tiles.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "effects/explosion.h"
#include "effects/flash.h"
#include "effects/text_effect.h"

namespace game {
namespace {

constexpr Duration kRowStagger = 175ms;
constexpr Duration kFadeIn = 500ms;
constexpr Duration kMoveTime = 250ms;

}  // namespace

Cells Tiles::GetTilesOnBoard() const {
  return tilesWhere([](Cell) { return true; });
}

Cells Tiles::GetTilesOnRow(int row) const {
  return tilesWhere([row](Cell cell) { return cell.row == row; });
}

Cells Tiles::GetSurrounding(Cell center) const {
  // The larger of the two distances must be 1, which takes in the diagonals and leaves out the
  // centre. A corner such as row 1, column 1 has at most three neighbours.
  return tilesWhere(
      [center](Cell cell) { return std::max(std::abs(cell.row - center.row), std::abs(cell.col - center.col)) == 1; });
}

Layout Tiles::layout() const {
  Layout layout;
  for (const Cell cell : kAllCells) {
    if (registry_[cell]) layout[cell] = registry_[cell]->kind();
  }
  return layout;
}

// Goes through the placements backwards, so with cells in reading order the bottom row comes
// first. The delay grows at each change of row, the first tile included: eight full rows start at
// 175ms to 1400ms, and `done` runs at 2400ms. Tiles of a row must therefore stand together in the
// list.
void Tiles::AnimateEntry(const std::vector<Placement>& placements, Done done) {
  constexpr Duration kFlight = 1s;
  constexpr int kMargin = static_cast<int>(kCellSize);
  Duration delay{};
  int row = 0;
  for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
    if (std::exchange(row, placement->cell.row) != placement->cell.row) delay += kRowStagger;
    Tile& tile = Add(*placement);
    tile.position = {static_cast<float>(options_.ui.platform.random.between(kMargin, 320 - kMargin)), -150};
    // The header hides those that wait, but not while the scene fades in.
    tile.isVisible = false;
    tile.after(delay, [&tile] { tile.isVisible = true; });
    tile.transition({.time = kFlight, .delay = delay, .ease = engine::Ease::OutSine, .position = centerOf(tile.cell)});
  }
  after(delay + kFlight, std::move(done));
}

void Tiles::AddReplacementTiles(const std::vector<Placement>& placements, Done done) {
  for (const Placement& placement : placements) {
    // A tile meant for a taken cell is dropped, not put elsewhere.
    if (registry_[placement.cell]) continue;
    Tile& tile = Add(placement);
    tile.alpha = 0;
    tile.transition({.time = kFadeIn, .alpha = 1});
  }
  after(kFadeIn, std::move(done));
}

void Tiles::SwapPositions(Tile& a, Tile& b, Moved done) {
  // Both cells are copied before put overwrites a.cell, which the second put still needs. No lift
  // is required, as each tile takes over the other's entry.
  const Cells targets{b.cell, a.cell};
  put(a, targets[0]);
  put(b, targets[1]);
  a.toFront();
  b.toFront();
  glide({&a, &b}, {.time = kMoveTime});
  after(kMoveTime + 50ms, [this, targets, done = std::move(done)] {
    selection.ClearSelected();
    done(targets);
  });
}

void Tiles::MoveToSlot(Tile& tile, Cell target, Done done) {
  selection.ClearSelected();
  // Has to come before put: lift clears the entry of the tile's current cell, which would by then
  // be the target.
  lift(tile);
  put(tile, target);
  tile.toFront();
  glide({&tile}, {.time = kMoveTime, .onComplete = std::move(done)});
}

// Works from the bottom up, so a landing place is empty by the time a tile gets there. With row 7
// free and rows 8, 6 and 5 taken, `gaps` is 1 from row 7 on: 6 falls to 7 and 5 to 6. `delay` does
// not hold up the fall but is a pause after it; with 500ms, `done` runs after 750ms, or after
// 150ms if nothing fell. It gets the cells where tiles landed.
void Tiles::Collapse(std::span<const int> columns, Duration delay, Moved done) {
  Cells fallen;
  for (const int col : columns) {
    int gaps = 0;
    for (Cell cell{kSide, col}; cell.isOnBoard(); --cell.row) {
      if (!options_.slots.IsSlotBusy(cell)) {
        ++gaps;
      } else if (gaps > 0) {
        // Relies on a busy slot having a registered tile.
        Tile& tile = *registry_[cell];
        lift(tile);
        put(tile, {cell.row + gaps, col});
        fallen.push_back(tile.cell);
      }
    }
  }
  if (!fallen.empty()) {
    options_.ui.audio.PlaySFX(core::Sound::TILE_DROP);
    glide(tilesAt(fallen), {.time = kMoveTime, .ease = engine::Ease::InExponential});
  }
  after(fallen.empty() ? 150ms : kMoveTime + delay, [fallen, done = std::move(done)] { done(fallen); });
}

void Tiles::Shuffle(Done done) {
  std::vector<Tile*> tiles = tilesAt(GetTilesOnBoard());
  options_.deck.shuffle(tiles);
  // Cleared in one go, because lifting tiles one by one could wipe out a tile already put in its
  // new place.
  registry_ = {};
  options_.slots.AllFree();
  int place = kPositions;
  // Fills from position 64 downwards, so no gap is left below a tile: 20 tiles fill rows 8 and 7
  // and columns 8 to 5 of row 6.
  for (Tile* tile : tiles) put(*tile, GetRowAndColumn(place--));
  glide(tiles, {.time = 350ms, .onComplete = std::move(done)});
}

void Tiles::crack(Cell cell) {
  // Unselecting comes first, since it starts the normal clip, which would replace the crack. It
  // also keeps the selection from pointing at a tile that is about to be removed.
  selection.UnSetSelectedTile(*registry_[cell]);
  registry_[cell]->crack();
}

void Tiles::loosen(Cell cell) {
  registry_[cell]->shake();
  // A preserved tile keeps its slot, so the collapse does not count it as a gap.
  if (!registry_[cell]->preserved) options_.slots.SetBusy(cell, false);
}

void Tiles::Explode(Cell cell) {
  Tile& tile = *registry_[cell];
  if (tile.preserved) return tile.hypercharge();
  const auto burst = options_.ui.settings.lowfx == 1 ? effects::explosion::small : effects::explosion::normal;
  burst(options_.effects, options_.light, tile.position);
  // lift still needs the tile's cell, so it goes before the removal.
  lift(tile);
  tile.remove();
}

void Tiles::discharge(Tile& tile) {
  tile.preserved = false;
  tile.shake();
  effects::newFlash(options_.light, {.position = tile.position, .isShort = true});
}

void Tiles::ShowScore(const Cells& line, int points) {
  // Judged by the tiles between the ends, so a row of only two reads downwards as well.
  const auto isBelowFirst = [&](Cell cell) { return cell.col == line.front().col; };
  const bool vertical = line.size() > 1 && std::all_of(line.begin() + 1, line.end() - 1, isBelowFirst);
  const Point offset = vertical ? Point{2.5, -20} : Point{7.5, -1.25};
  // Takes the second of four cells or the fourth of eight. The line must not be empty.
  const Point point = centerOf(line[(line.size() - 1) / 2]) + offset;
  effects::newTextEffect(options_.effects, {.text = std::to_string(points), .topDown = vertical, .position = point});
}

// Highlights and registry entries are cleared while the tiles still exist; the nodes go last.
void Tiles::RemoveAll() {
  selection.ClearSelected();
  for (Tile* tile : tilesAt(GetTilesOnBoard())) lift(*tile);
  removeChildren();
}

Tile& Tiles::Add(Placement placement) {
  Tile& tile = add<Tile>(options_.ui, placement);
  tile.onTouch = [this, &tile](const Touch& touch) {
    // Reads the cell at the time of the touch, so a tile that has moved reports its present place.
    if (touch.phase == TouchPhase::Began) options_.onTileTouch(tile.cell);
    return true;
  };
  put(tile, placement.cell);
  return tile;
}

void Tiles::lift(Tile& tile) {
  registry_[tile.cell] = nullptr;
  options_.slots.SetBusy(tile.cell, false);
}

// Leaves the entry of the tile's former cell alone: the caller lifts the tile first or fills that
// cell with another.
void Tiles::put(Tile& tile, Cell cell) {
  tile.cell = cell;
  registry_[cell] = &tile;
  options_.slots.SetBusy(cell, true);
}

// Keeps the order of `cells`, and gives null for a cell without a tile.
std::vector<Tile*> Tiles::tilesAt(const Cells& cells) const {
  std::vector<Tile*> tiles;
  for (const Cell cell : cells) tiles.push_back(registry_[cell]);
  return tiles;
}

Cells Tiles::tilesWhere(const std::function<bool(Cell)>& holds) const {
  Cells cells;
  std::ranges::copy_if(kAllCells, std::back_inserter(cells), [&](Cell cell) { return registry_[cell] && holds(cell); });
  return cells;
}

// One tween moves the whole group, so its onComplete runs once and not per tile. The tiles must
// already have their new cells, as the targets come from there.
void Tiles::glide(const std::vector<Tile*>& tiles, engine::TweenOptions how) {
  struct Path {
    engine::Ref<Tile> tile;
    Point from;
    Point to;
  };
  std::vector<Path> paths;
  for (Tile* tile : tiles) {
    tile->stopShake();
    paths.push_back({*tile, tile->position, centerOf(tile->cell)});
  }
  tween(std::move(how), [paths = std::move(paths)](float share) {
    for (const auto& [tile, from, to] : paths) {
      // A tile may be removed while the tween runs; its reference is then empty and it is passed
      // over.
      if (tile) tile->position = from * (1 - share) + to * share;
    }
  });
}

}  // namespace game
