#pragma once

#include <functional>

#include "engine/shapes.h"
#include "game/grid.h"
#include "ui/context.h"

namespace game {

// In points, from the grid's top left.
inline constexpr float kCellSize = 35;
inline constexpr float kCellPitch = 38;
inline constexpr Point kGridCenter{(kSide * kCellPitch - 3) / 2, (kSide * kCellPitch - 3) / 2};

constexpr Point centerOf(Cell cell) {
  return {(cell.col - 1) * kCellPitch + kCellSize / 2, (cell.row - 1) * kCellPitch + kCellSize / 2};
}

// The 64 places of the grid: which are taken, and which are marked as the targets of a free move. Only a marked slot
// takes touches.
class Slots : public engine::Group {
 public:
  Slots(Group& parent, const uix::Context& ui, const std::function<void(Cell)>& onSlotTouch);

  bool IsSlotBusy(Cell cell) const { return busy_[cell]; }
  // Puts the slot's marker out, too.
  void SetBusy(Cell cell, bool busy);
  void AllFree() { busy_ = {}; }

  // Where a tile would come to rest in each column that is not full.
  Cells GetAllFreeSlotsOnTop() const;

  bool isHighlighted(Cell cell) const { return markers_[cell]->isVisible; }
  void setHighlight(Cell cell, bool on) { markers_[cell]->isVisible = on; }
  void clearHighlights();

 private:
  Grid<bool> busy_;
  Grid<engine::Image*> markers_;
};

}  // namespace game
