/*
 * Runs a move as a chain of timed callbacks over the tiles. A starter such as swap or bomb sets
 * isSwapping_ and sets something going on the board. From there the path is scan,
 * handleSwapResults, collapse, collapseCallback and back to scan, until finishMove clears the
 * state and calls onFinished. results_ counts the rounds of that loop, and newtiles_ can outlive
 * the move that filled it. Cells are passed along rather than tiles, so a step must run while its
 * cells still hold what the step before it saw.
 */
#include "game/moves.h"

#include <utility>

#include "base/ranges.h"
#include "core/achievement_ids.h"

namespace game {
namespace {

using core::Sound;
using Event = BoardEvent::Type;

// From the moment that a result is found.
constexpr Duration kLoosenAt = 25ms;
// The order matters: the burst looks its tiles up by cell, so it has to be over before the
// collapse at 625ms moves others into those cells.
constexpr Duration kBurstAt = 375ms;
constexpr Duration kScoreAt = 500ms;
constexpr Duration kCollapseAt = 625ms;

// A link stands in two groups, and so is there twice.
Cells flattened(const std::vector<Cells>& groups) {
  Cells cells;
  for (const Cells& group : groups) cells.insert(cells.end(), group.begin(), group.end());
  return cells;
}

// Names a column once, in the order of first sight: a horizontal line of four gives four columns,
// a vertical one gives one.
std::vector<int> columnsOf(const Cells& cells) {
  std::vector<int> columns;
  for (const Cell cell : cells) {
    if (!base::contains(columns, cell.col)) columns.push_back(cell.col);
  }
  return columns;
}

}  // namespace

// The swap stands even when the scan finds no line; the move then simply finishes.
void Moves::swap(Tile& a, Tile& b) {
  isSwapping_ = true;
  board_.audio.PlaySFX(Sound::TILE_MOVE);
  board_.tiles.SwapPositions(a, b, [this](const Cells& swapped) { scan(swapped); });
}

// Discharging takes away what lets the tile survive explosions, so it goes with its row, while
// other links in the row stay. The row explodes when the sound completes.
void Moves::supercharge(Tile& tile) {
  isSwapping_ = true;
  newtiles_ = CreateTiles(board_.deck, kSide);
  board_.tiles.discharge(tile);
  const Result row{Cause::Supercharge, {board_.tiles.GetTilesOnRow(tile.cell.row)}};
  board_.audio.PlaySFX(Sound::SUPERCHARGE_LOOP, {.onComplete = guard([this, row] { handleSwapResults(row); })});
}

// Needs a tile on `cell`, which is added by hand because the surrounding cells leave it out. The
// bomb itself brings no points, but it counts as the first result, so lines found after it are
// already a chain reaction.
void Moves::bomb(Cell cell) {
  isSwapping_ = true;
  Cells group = board_.tiles.GetSurrounding(cell);
  group.push_back(cell);
  board_.score.IncrementBombsUsed();
  board_.eventCallback({.datatype = Event::BOMB});
  handleSwapResults({Cause::Bomb, {group}});
}

// `from` is captured before the move changes tile.cell. Just the column left behind can have a
// gap, and the tile itself is passed along because it needs scanning even if it does not fall.
void Moves::moveFreely(Tile& tile, Cell target) {
  isSwapping_ = true;
  board_.tiles.MoveToSlot(tile, target, [this, &tile, from = tile.cell.col] {
    collapse({from}, &tile);
    board_.freeMove.playEnd();
  });
}

void Moves::addRow() {
  isSwapping_ = true;
  board_.score.IncrementRowsUsed();
  newtiles_ = CreateTiles(board_.deck, kSide);
  board_.audio.PlaySFX(Sound::ADD_TILES);
  dropNewRow(250ms, [this](const Cells& fallen) { scan(fallen); });
}

void Moves::shuffle() {
  isSwapping_ = true;
  board_.audio.PlaySFX(Sound::SHUFFLE);
  board_.score.IncrementShufflesUsed();
  board_.tiles.Shuffle([this] { scan(board_.tiles.GetTilesOnBoard()); });
}

// Links are made before the explosion, which spares a tile by its `preserved` flag.
void Moves::scan(const Cells& collection) {
  ScanResult found = Scan(board_.tiles.layout(), collection);
  if (found.result.empty()) return finishMove();
  if (!found.linked.empty()) link(found.linked);
  handleSwapResults({Cause::Lines, std::move(found.result)});
}

void Moves::link(const Cells& cells) {
  board_.score.AddLinksMade(static_cast<int>(cells.size()));
  board_.StoreUnlock(core::achievement::kLinked);
  for (const Cell cell : cells) board_.tiles.GetTileByPosition(cell)->preserve();
}

// Engravings are checked at once, while the tiles are still registered. The multiplier steps up
// now but is read at kScoreAt, so a step counts for the result that caused it. With the multiplier
// at 1, a second result of two lines goes to 2 for the chain and to 3 for the lines, and both
// lines score threefold.
void Moves::handleSwapResults(const Result& result) {
  const Cells cells = flattened(result.groups);
  const bool supercharged = result.cause == Cause::Supercharge;
  if (result.cause != Cause::Bomb) checkEngravings(cells);
  if (++results_ > 1) {
    board_.score.AddChainReaction();
    board_.StoreUnlock(core::achievement::kChained);
    stepUpMultiplier();
  }
  board_.audio.PlaySFX(supercharged ? Sound::SUPERCHARGE_EXPLOSION : Sound::TILE_EXPLOSION);
  explode(cells);
  if (result.cause != Cause::Bomb) score(result);
  after(kCollapseAt, [this, supercharged, columns = columnsOf(cells)] {
    const auto kickback = supercharged ? gameconfig::superchargekickback : gameconfig::kickback;
    board_.eventCallback({.datatype = Event::TIME, .time = kickback});
    collapse(columns);
  });
}

void Moves::checkEngravings(const Cells& cells) {
  std::vector<TileKind> kinds;
  for (const Cell cell : cells) kinds.push_back(board_.tiles.GetTileByPosition(cell)->kind());
  board_.engravings.check(kinds, [this] { board_.score.AddIncome(gameconfig::brambits4engravings); });
}

// A cell may be listed twice only if its tile is preserved, as a link is: any other tile is gone
// after its first Explode, and the second would find none.
void Moves::explode(const Cells& cells) {
  for (const Cell cell : cells) board_.tiles.crack(cell);
  after(kLoosenAt, [this, cells] {
    for (const Cell cell : cells) board_.tiles.loosen(cell);
  });
  after(kBurstAt, [this, cells] {
    for (const Cell cell : cells) board_.tiles.Explode(cell);
    board_.score.AddRemovedTiles(static_cast<int>(cells.size()));
  });
}

void Moves::score(const Result& result) {
  after(kScoreAt, [this, result] {
    const int multiplier = board_.multiplier.GetMultiplier();
    if (result.cause == Cause::Supercharge) {
      board_.score.ScoreSuperCharge(result.groups.front(), multiplier);
    } else {
      board_.score.ScoreLines(result.groups, multiplier);
    }
  });
  if (const int lines = static_cast<int>(result.groups.size()); lines > 1) {
    stepUpMultiplier();
    board_.score.AddIncome(gameconfig::brambits4multilines * lines);
  }
}

// The event goes out even when the multiplier is at its maximum and does not change.
void Moves::stepUpMultiplier() {
  board_.eventCallback({.datatype = Event::MULTIPLIER, .value = board_.multiplier.IncrementMultiplier()});
}

void Moves::collapse(const std::vector<int>& columns, Tile* appendit) {
  // The cell of `appendit` is read after the collapse, since the tile may have fallen with its
  // column.
  board_.tiles.Collapse(columns, 500ms, [this, appendit](Cells dropped) {
    if (appendit) dropped.push_back(appendit->cell);
    collapseCallback(dropped);
  });
}

void Moves::collapseCallback(const Cells& dropped) {
  // A free move goes on even if nothing fell, and then ends through an empty scan, or drops a
  // waiting row first.
  if (dropped.empty() && !board_.freeMove.isOn()) return finishMove();
  if (newtiles_.empty()) return scan(dropped);
  dropNewRow(125ms, [this, dropped](const Cells& fallen) {
    board_.audio.PlaySFX(Sound::ADD_TILES_2);
    scan(flattened({dropped, fallen}));
  });
}

void Moves::dropNewRow(Duration delay, Tiles::Moved done) {
  // The row is taken out of newtiles_ before anything is animated, so the collapse that follows
  // cannot drop it a second time.
  board_.tiles.AddReplacementTiles(std::exchange(newtiles_, {}), [this, delay, done = std::move(done)] {
    board_.tiles.Collapse(kAllColumns, delay, done);
  });
}

// The state is reset before onFinished, so that a new move can start from there. A free move
// counts as a used swap here, at its end.
void Moves::finishMove() {
  isSwapping_ = false;
  results_ = 0;
  if (board_.freeMove.isOn()) {
    board_.freeMove.switchOff();
    board_.score.IncrementSwapsUsed();
    board_.eventCallback({.datatype = Event::FREEMOVE});
  }
  board_.onFinished();
}

}  // namespace game
