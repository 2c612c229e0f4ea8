#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/gameconfig.h"

namespace game {

inline constexpr int kSide = gameconfig::gridsize;
inline constexpr int kPositions = kSide * kSide;

// Counted from 1, from the top left.
struct Cell {
  int row = 1;
  int col = 1;

  constexpr bool isOnBoard() const { return row >= 1 && row <= kSide && col >= 1 && col <= kSide; }

  friend constexpr bool operator==(Cell, Cell) = default;
};

using Cells = std::vector<Cell>;

// Positions number the cells from 1, row by row.
constexpr Cell GetRowAndColumn(int position) {
  return {(position - 1) / kSide + 1, (position - 1) % kSide + 1};
}

constexpr int GetPosition(Cell cell) {
  return (cell.row - 1) * kSide + cell.col;
}

// In the order of their positions.
inline constexpr std::array<Cell, kPositions> kAllCells = [] {
  std::array<Cell, kPositions> cells;
  for (int i = 0; i < kPositions; ++i) cells[i] = GetRowAndColumn(i + 1);
  return cells;
}();

inline constexpr std::array<int, kSide> kAllColumns{1, 2, 3, 4, 5, 6, 7, 8};

// One value for every cell.
template <class T>
class Grid {
 public:
  T& operator[](Cell cell) { return values_[indexOf(cell)]; }
  const T& operator[](Cell cell) const { return values_[indexOf(cell)]; }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  static std::size_t indexOf(Cell cell) { return static_cast<std::size_t>(GetPosition(cell) - 1); }

  std::array<T, kPositions> values_{};
};

}  // namespace game
