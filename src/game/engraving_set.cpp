/*
 * Counts the wanted symbols per row, and answers what is lit and what remains after a match.
 */
#include "game/engraving_set.h"

#include <algorithm>

namespace game {
namespace {

int indexOf(Symbol symbol) {
  return static_cast<int>(symbol) - 1;
}

}  // namespace

EngravingSet::EngravingSet(const std::vector<TileKind>& kinds) {
  // Of six kinds, the first three go to row 0 and the others to row 1.
  for (std::size_t i = 0; i < kinds.size(); ++i) ++engraved_[i * kRows / kinds.size()][indexOf(kinds[i].symbol)];
}

bool EngravingSet::isLit(int row, int place) const {
  // A symbol recurs every four places: two Stars light places 0 and 4, not 8.
  return place / kVariety < engraved_[row][indexOf(symbolAt(place))];
}

EngravingSet EngravingSet::without(const std::vector<TileKind>& kinds) const {
  EngravingSet left = *this;
  for (const TileKind kind : kinds) {
    // A locked tile has no symbol, and its index would be negative.
    if (kind == kLocked) continue;
    const int index = indexOf(kind.symbol);
    const auto row = std::ranges::find_if(left.engraved_, [index](const auto& counts) { return counts[index] > 0; });
    if (row != left.engraved_.end()) --(*row)[index];
  }
  return left;
}

}  // namespace game
