/*
 * Tracks which cells are taken, apart from the tiles themselves, and shows a touchable marker on
 * the cells offered as targets.
 */
#include "game/slots.h"

namespace game {

Slots::Slots(Group& parent, const uix::Context& ui, const std::function<void(Cell)>& onSlotTouch) : Group(parent) {
  for (const Cell cell : kAllCells) {
    auto& marker = add<engine::Image>(ui.frame("game/slot"));
    marker.position = centerOf(cell);
    marker.isVisible = false;
    // The callback is copied into each handler, as the parameter may not outlive the constructor.
    marker.onTouch = [onSlotTouch, cell](const Touch& touch) {
      if (touch.phase == TouchPhase::Began) onSlotTouch(cell);
      return true;
    };
    markers_[cell] = &marker;
  }
}

void Slots::SetBusy(Cell cell, bool busy) {
  busy_[cell] = busy;
  setHighlight(cell, false);
}

Cells Slots::GetAllFreeSlotsOnTop() const {
  Cells free;
  for (const int col : kAllColumns) {
    // Climbs from the bottom: with rows 8 to 6 taken it stops at 5, and a full column runs off at
    // row 0.
    Cell cell{kSide, col};
    while (cell.isOnBoard() && busy_[cell]) --cell.row;
    if (cell.isOnBoard()) free.push_back(cell);
  }
  return free;
}

void Slots::clearHighlights() {
  for (const Cell cell : kAllCells) setHighlight(cell, false);
}

}  // namespace game
