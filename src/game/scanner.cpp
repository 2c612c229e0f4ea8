/*
 * Slides a window of four cells over each moved cell, first across and then down, and collects the
 * windows that form a line. The two passes keep separate grids of covered cells, so a tile can
 * belong to one line of each direction, and such cells come out as links.
 */
#include "game/scanner.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int kLineLength = 4;

using Window = std::array<Cell, kLineLength>;

struct Direction {
  int rows = 0;
  int cols = 0;
};

constexpr Direction kAcross{.cols = 1}, kDown{.rows = 1};

enum class Likeness { AllSame, AllDifferent, Mixed };

// Sorting puts equal values side by side: colours 2, 1, 2, 3 become 1, 2, 2, 3, whose ends differ
// but which hold a pair, so they are Mixed. The window's cells must hold tiles, as the layout is
// dereferenced unchecked.
template <class Trait>
Likeness likenessOf(const Layout& layout, const Window& window, Trait TileKind::*trait) {
  std::array<Trait, kLineLength> values;
  std::ranges::transform(window, values.begin(), [&](Cell cell) { return *layout[cell].*trait; });
  std::ranges::sort(values);
  if (values.front() == values.back()) return Likeness::AllSame;
  return std::ranges::adjacent_find(values) == values.end() ? Likeness::AllDifferent : Likeness::Mixed;
}

// Four different symbols in four different colours are no line: at least one trait has to be the
// same throughout.
bool isLine(const Layout& layout, const Window& window) {
  const Likeness symbols = likenessOf(layout, window, &TileKind::symbol);
  const Likeness colors = likenessOf(layout, window, &TileKind::color);
  if (symbols == Likeness::Mixed || colors == Likeness::Mixed) return false;
  return symbols == Likeness::AllSame || colors == Likeness::AllSame;
}

// The window that has `before` cells ahead of `cell`.
Window windowThrough(Cell cell, Direction direction, int before) {
  Window window;
  for (int i = 0; i < kLineLength; ++i) {
    // For column 5 across, `before` 3 gives columns 2 to 5 and 0 gives 5 to 8. Cells may lie off
    // the board.
    window[i] = {cell.row + (i - before) * direction.rows, cell.col + (i - before) * direction.cols};
  }
  return window;
}

// Appends the lines of one direction, and gives the cells that they cover.
Grid<bool> findLines(const Layout& layout, const Cells& collection, Direction direction, std::vector<Cells>& lines) {
  Grid<bool> covered;
  // The board check comes first because the grids do not check their index.
  const auto isAvailable = [&](Cell cell) { return cell.isOnBoard() && layout[cell] && !covered[cell]; };
  for (const Cell moved : collection) {
    // Starts with the window that ends at the moved cell. Once a line is found, that cell is
    // covered and its remaining windows fail, as do those of a duplicate in the collection.
    for (int before = kLineLength - 1; before >= 0; --before) {
      const Window window = windowThrough(moved, direction, before);
      if (!std::ranges::all_of(window, isAvailable) || !isLine(layout, window)) continue;
      for (const Cell cell : window) covered[cell] = true;
      lines.emplace_back(window.begin(), window.end());
    }
  }
  return covered;
}

}  // namespace

ScanResult Scan(const Layout& layout, const Cells& collection) {
  ScanResult scan;
  const Grid<bool> horizontal = findLines(layout, collection, kAcross, scan.result);
  const Grid<bool> vertical = findLines(layout, collection, kDown, scan.result);
  for (const Cell cell : kAllCells) {
    if (horizontal[cell] && vertical[cell]) scan.linked.push_back(cell);
  }
  return scan;
}

}  // namespace game
