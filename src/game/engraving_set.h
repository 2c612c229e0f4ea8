#pragma once

#include <array>
#include <vector>

#include "game/deck.h"

namespace game {

// The symbols that a single explosion has to hold for the bonus: half of them shown above the grid, half below it.
class EngravingSet {
 public:
  // The top row is 0. Places count from 0, from the left.
  static constexpr int kRows = 2;
  static constexpr int kPlaces = 12;

  // Star, Square, Triangle, Circle, and again.
  static Symbol symbolAt(int place) { return static_cast<Symbol>((place + 1) % kVariety + 1); }

  EngravingSet() = default;
  explicit EngravingSet(const std::vector<TileKind>& kinds);

  // A row lights as many places of a symbol as it wants, from the left.
  bool isLit(int row, int place) const;

  // What these tiles leave unmatched. The top row is served first.
  EngravingSet without(const std::vector<TileKind>& kinds) const;

  bool isComplete() const { return engraved_ == Counts{}; }

 private:
  using Counts = std::array<std::array<int, kVariety>, kRows>;

  Counts engraved_{};
};

}  // namespace game
